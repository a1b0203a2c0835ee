#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QCompleter;
class QHBoxLayout;
class QLineEdit;
class QStringListModel;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// The tag box of the item editor: one read-only box per tag, each with a
// remove button shown while the mouse is over it, then an entry that adds a
// tag on Enter and completes over the member's tags.
class TframeTagComplete : public QFrame {
    Q_OBJECT
public:
    explicit TframeTagComplete(TavloApplication& app, QWidget* parent = nullptr);

    // Rebuilds the boxes; blank pieces and repeats (any case) give none.
    // A tag still being typed belongs to the item shown before: it goes.
    void SetTagText(const QString& text);
    const QString& TagText() const noexcept { return tagText_; }
    QStringList ShownTags() const;

    // Adds a box and the tag to the text; false when it is blank or shown already.
    bool AddTag(const QString& tag);
    // Removes the box and the first piece of the text equal to it.
    void RemoveTag(const QString& tag);
    // Adds what was typed into the entry but not yet added with Enter, and
    // empties the entry; false when that added nothing. Says nothing.
    bool TakeTypedTag();

    // The member's tag titles the entry completes over, read on first use.
    QStringList CompletionTags();

    QLineEdit* JvCbxTags = nullptr;

Q_SIGNALS:
    // A tag was added or removed by the user.
    void TagsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RebuildBoxes();
    QWidget* MakeBox(const QString& tag);
    void EnsureCompletion();

    TavloApplication& app_;
    QString tagText_;
    QHBoxLayout* boxes_ = nullptr;
    QCompleter* completer_ = nullptr;
    QStringListModel* completions_ = nullptr;
    bool completionRead_ = false;
};

} // namespace tavlo::ui
