/*
 * Builds the document editor on top of the post editor: TfrmDocEditNew passes
 * TEditedItem::Document to the base window together with a factory that makes a TframeEditDoc as
 * its field frame, then adds an account group that never shows. Opener keeps a single window for
 * the run behind a QPointer. The two setters hand their item to the base class's SetItem, and
 * Document casts the held item back.
 */
#include "doc_editor.h"

#include "services/tavlo_application.h"
#include "ui/blog/blog_account_list.h"

#include <QGroupBox>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>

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
    GrpPublishAccounts = new QGroupBox(tr("Publish to Accounts"), this);
    GrpPublishAccounts->setObjectName(QStringLiteral("GrpPublishAccounts"));
    AcctsList = new TframeAcctsList(app, GrpPublishAccounts);
    auto* accounts = new QVBoxLayout(GrpPublishAccounts);
    accounts->addWidget(AcctsList);
    // Hidden before it joins the layout, so the group takes no room in the window.
    GrpPublishAccounts->hide();
    layout()->addWidget(GrpPublishAccounts);
}

TfrmDocEditNew* TfrmDocEditNew::Opener(TavloApplication& app) {
    // A QPointer becomes null once the window is deleted, so a later call builds a new window
    // instead of returning a dangling one.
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

void TfrmDocEditNew::SetFileItem(std::unique_ptr<TMicroContent> item) {
    SetItem(std::move(item));
}

TDocument* TfrmDocEditNew::Document() const noexcept {
    // Null when the held item is not a TDocument, such as a photo given through SetFileItem.
    return dynamic_cast<TDocument*>(Item());
}

} // namespace tavlo::ui
