/*
 * Builds a tree of one blog host's categories: a made-up node for the host at the top, the host's
 * top categories below it, and below each category the rows whose ParentId matches its key, taken
 * from a flat list loaded at the same time. Load clears the selection, the mark and the rows, then
 * refills the model through RefillTree, which opens the host node and makes it current. The
 * model's NodeChecked signal and CheckByUniqueId both store the marked node's id, which
 * CheckedNode reads back. Only the signal path emits Checking.
 */
#include "host_category_tree.h"

#include "blog/blog_service.h"
#include "managers/category_manager.h"
#include "model/categories.h"
#include "services/tavlo_application.h"

#include <QCoreApplication>

namespace tavlo::ui {

TTavloCatVTree::TTavloCatVTree(TavloApplication& app, QWidget* parent)
    : QTreeView(parent)
    , app_(app)
    , model_(new TCategoryTreeModel(this)) {
    setObjectName(QStringLiteral("TTavloCatVTree"));
    model_->SetDragNodes(false);
    setModel(model_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Ids come from the model, so checked_ stays meaningful only until the next Load refills it.
    connect(model_, &TCategoryTreeModel::NodeChecked, this, [this](int id) {
        checked_ = id;
        Q_EMIT Checking();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // RowsAt leaves both records untouched for an invalid index, so losing the current
                // node keeps the last choice.
                RowsAt(*model_, current, selected_, selectedParent_);
            });
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT Clicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT DoubleClicked(); });
}

void TTavloCatVTree::SetOwnedByHost(const TBlogServiceHost* host) {
    OwnedByHost = host != nullptr ? host->ECO_ID : QString();
    // Falls back to Host when HostName is empty, and to "" without a host.
    HostName = host == nullptr ? QString() : host->HostName.isEmpty() ? host->Host : host->HostName;
}

void TTavloCatVTree::Load() {
    selected_ = MicroContentNode();
    selectedParent_ = MicroContentNode();
    // Reset before the refill so an id from the old model never reaches CheckedNode.
    checked_ = -1;
    Categorys.clear();
    RefillTree(*this, *model_, [this] {
        int root = -1;
        // Without a host the fill adds nothing and returns -1, so the tree is left empty.
        if (!OwnedByHost.isEmpty()) {
            MicroContentNode hostRow;
            hostRow.Kind = nkCategory;
            // The host node uses "-1" for its flag and keys, so it matches no category key.
            hostRow.NodeFlag = QStringLiteral("-1");
            hostRow.EcoId = QStringLiteral("-1");
            hostRow.UniqueId = QStringLiteral("-1");
            hostRow.UniqueId2 = hostRow.UniqueId;
            hostRow.Title = HostName;
            root = model_->AddNode(-1, hostRow);

            TSubjectCategoryManager& manager = *app_.SubjectCategoryManager();
            TCategoryListCriteria criteria;
            criteria.hostId = OwnedByHost;
            criteria.ownSite = true;
            auto tops = manager.GetCategories(criteria);
            // When the top categories can't be read, only the host node is shown.
            if (tops) {
                // The flat rows of every owner on this host, which AddSubCategories searches for
                // children; if reading fails, Categorys stays empty and the tops show without
                // children.
                if (auto nodes = manager.GetCategoryNodes(
                        {.hostId = OwnedByHost, .ownerMode = TCategoryOwnerMode::AnyOwner})) {
                    Categorys = std::move(*nodes);
                }
                QSet<QString> added;
                for (auto& top : *tops) {
                    // A category is placed once by its ECO_ID, so duplicates are skipped and a
                    // cycle among parents can't recurse forever.
                    if (added.contains(top->ECO_ID)) {
                        continue;
                    }
                    added.insert(top->ECO_ID);
                    const std::shared_ptr<TSubjectCategory> category(std::move(top));
                    MicroContentNode row = TopCategoryRow(category);
                    row.CategoryId = category->ECO_ID;
                    row.ParentId = category->Parent;
                    // The title is looked up as a translation in the "TTavloCatVTree" context;
                    // with no translation the text is shown as stored.
                    row.Title = QCoreApplication::translate("TTavloCatVTree",
                                                            category->Title.toUtf8().constData());
                    AddSubCategories(model_->AddNode(root, row), added, 1);
                }
            }
        }
        return root;
    });
}

void TTavloCatVTree::AddSubCategories(int parentNode, QSet<QString>& added, int depth) {
    // Caps the recursion at kMaxCategoryDepth levels below the host node.
    if (depth > kMaxCategoryDepth) {
        return;
    }
    const QString key = model_->NodeAt(parentNode).Row.EcoId;
    for (const MicroContentNode& row : Categorys) {
        // For example, rows A (ParentId t) and B (ParentId A) under top t: the call at depth 1
        // adds A, then a call at depth 2 adds B below A.
        if (row.ParentId != key || added.contains(row.EcoId)) {
            continue;
        }
        added.insert(row.EcoId);
        AddSubCategories(model_->AddNode(parentNode, row), added, depth + 1);
    }
}

const MicroContentNode* TTavloCatVTree::CheckedNode() const {
    // The range check turns a stale or unset id into null.
    return checked_ >= 0 && checked_ < model_->NodeCount() ? &model_->NodeAt(checked_).Row
                                                           : nullptr;
}

bool TTavloCatVTree::CheckByUniqueId(const QString& uniqueId) {
    // Refuses an empty id, so nodes without a UniqueId are never matched.
    if (uniqueId.isEmpty()) {
        return false;
    }
    // Scans in storage order and marks the first match only.
    for (int id = 0; id < model_->NodeCount(); ++id) {
        if (model_->NodeAt(id).Row.UniqueId == uniqueId) {
            model_->CheckOnly(id);
            // Stored here directly rather than waiting for the NodeChecked signal.
            checked_ = id;
            return true;
        }
    }
    return false;
}

void TTavloCatVTree::keyboardSearch(const QString& search) {
    // typed_ keeps the typed prefix across keystrokes.
    SearchNodes(*this, *model_, typed_, search);
}

} // namespace tavlo::ui
