#pragma once

#include "ui/writer/post_editor.h"

class QGroupBox;

namespace tavlo::ui {

class TframeAcctsList;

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
    // Any item of the Documents list: a document, photo, audio, video or
    // flash item; its title, category, tags and description.
    void SetFileItem(std::unique_ptr<TMicroContent> item);

    // A check-box list of the accounts, kept hidden: "Publish" asks in the
    // publishing target window instead.
    QGroupBox* GrpPublishAccounts = nullptr;
    TframeAcctsList* AcctsList = nullptr;
};

} // namespace tavlo::ui
