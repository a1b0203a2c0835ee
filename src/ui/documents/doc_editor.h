#pragma once

#include "ui/writer/post_editor.h"

namespace tavlo::ui {

// The fields of a document: the post editor's, without the publish date.
class TframeEditDoc : public TframeEditPost {
    Q_OBJECT
public:
    explicit TframeEditDoc(TavloApplication& app, QWidget* parent = nullptr);
};

// The document editor window: the post editor applied to documents; one
// for the whole run, hidden rather than closed.
class TfrmDocEditNew : public TfrmPostEditNew {
    Q_OBJECT
public:
    explicit TfrmDocEditNew(TavloApplication& app, QWidget* parent = nullptr);

    // The one document editor of the run, made on first use; it goes with
    // the application object.
    static TfrmDocEditNew* Opener(TavloApplication& app);

    void SetDocument(std::unique_ptr<TDocument> document);
    TDocument* Document() const noexcept;
};

} // namespace tavlo::ui
