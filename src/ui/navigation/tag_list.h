#pragma once

#include "managers/tag_manager.h"
#include "ui/widgets/typed_prefix.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>

#include <vector>

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

// Which tags a tag list shows.
enum class TListType { All, Latest };

// The rows of a tag list: "Name" and "Latest Used", with optional check
// boxes. The first row may be the "All Tags" entry, which stays first.
class TTagListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The entry that stands for every tag: no tag unique id.
    static bool IsAllTagsEntry(const TagNode& node) { return node.TagUid.isEmpty(); }

    void SetRows(std::vector<TagNode> rows);
    const std::vector<TagNode>& Rows() const noexcept { return rows_; }
    void SetCheckBoxes(bool on);
    bool CheckBoxes() const noexcept { return checkBoxes_; }
    // The unique ids of the checked tags, in the order they were checked.
    void SetCheckedIds(const QStringList& ids);
    const QStringList& CheckedIds() const noexcept { return checkedIds_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Names without regard to case; dates ascending, so that descending
    // (the first click) puts the latest used first. -1 keeps the order.
    void sort(int column, Qt::SortOrder order) override;

Q_SIGNALS:
    // The user checked or unchecked a row.
    void CheckToggled();

private:
    std::vector<TagNode> rows_;
    QStringList checkedIds_;
    bool checkBoxes_ = false;
};

// The current user's tags, filtered by a text, with an "All Tags" entry
// first; optionally with check boxes whose names make CheckedTagString.
class TWriterTagVTree : public QTreeView {
    Q_OBJECT
public:
    explicit TWriterTagVTree(TavloApplication& app, QWidget* parent = nullptr);

    QString OwnerEcoId;
    // Part of the title the rows must contain; "" lists all.
    QString FilterString;
    TListType ListType = TListType::All;
    // The names of the checked tags joined with ","; rows whose names are
    // among its pieces start checked at the next load.
    QString CheckedTagString;

    void SetCheckBoxes(bool on) { model_->SetCheckBoxes(on); }
    bool CheckBoxes() const noexcept { return model_->CheckBoxes(); }

    // Reads the tags again.
    void Load();
    // Load, and the focused tag stays focused while it is listed.
    void LoadKeepingFocus();

    // The rows shown, in the order shown.
    const std::vector<TagNode>& FilteredTags() const noexcept { return model_->Rows(); }
    // Every tag of the owner, unfiltered.
    const std::vector<TagNode>& AllTags() const noexcept { return allTags_; }
    // Ticks exactly the tags the text names (names of no tag are passed
    // over) and rebuilds CheckedTagString; TagsChecked is not emitted.
    void CheckNamed(const QString& tagText);
    // The focused row; none when no row has the focus.
    const TagNode* FocusedTag() const;
    const QStringList& CheckedTagIds() const noexcept { return model_->CheckedIds(); }

    TTagListModel* Model() const noexcept { return model_; }

    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void Clicked();
    // After CheckedTagString was rebuilt for a check change.
    void TagsChecked();

private:
    void RebuildCheckedTagString();
    QStringList IdsNamedIn(const QString& tagText) const;

    TavloApplication& app_;
    TTagListModel* model_;
    std::vector<TagNode> allTags_;
    TTypedPrefix typed_;
};

} // namespace tavlo::ui
