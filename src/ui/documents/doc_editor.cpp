#include "doc_editor.h"

#include "services/tavlo_application.h"

#include <QPointer>

namespace tavlo::ui {

TframeEditDoc::TframeEditDoc(TavloApplication& app, QWidget* parent)
    : TframeEditPost(app, parent, TEditedItem::Document) {
    setObjectName(QStringLiteral("TframeEditDoc"));
}

TfrmDocEditNew::TfrmDocEditNew(TavloApplication& app, QWidget* parent)
    : TfrmPostEditNew(app, parent, TEditedItem::Document,
                      [](TavloApplication& owner, QWidget* window) -> TframeEditPost* {
                          return new TframeEditDoc(owner, window);
                      }) {
    setObjectName(QStringLiteral("TfrmDocEditNew"));
}

TfrmDocEditNew* TfrmDocEditNew::Opener(TavloApplication& app) {
    static QPointer<TfrmDocEditNew> editor;
    if (editor.isNull()) {
        editor = new TfrmDocEditNew(app);
        // It lives as long as the application object of the run.
        QObject::connect(&app, &QObject::destroyed, editor.data(),
                         [window = editor.data()] { delete window; });
    }
    return editor;
}

void TfrmDocEditNew::SetDocument(std::unique_ptr<TDocument> document) {
    SetItem(std::move(document));
}

TDocument* TfrmDocEditNew::Document() const noexcept {
    return dynamic_cast<TDocument*>(Item());
}

} // namespace tavlo::ui
