#include "host_category_tree.h"

#include "blog/blog_service.h"
#include "core/tavlo_application.h"
#include "managers/category_manager.h"
#include "model/categories.h"

#include <QCoreApplication>

namespace tavlo::ui {

TTavloCatVTree::TTavloCatVTree(QWidget* parent)
    : QTreeView(parent)
    , model_(new TCategoryTreeModel(this)) {
    setObjectName(QStringLiteral("TTavloCatVTree"));
    model_->SetDragNodes(false);
    setModel(model_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(model_, &TCategoryTreeModel::NodeChecked, this, [this](int id) {
        checked_ = id;
        Q_EMIT Checking();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                const int id = model_->IdOf(current);
                if (id < 0) {
                    return;
                }
                selected_ = model_->NodeAt(id).Row;
                const int parent = model_->NodeAt(id).Parent;
                selectedParent_ = parent >= 0 ? model_->NodeAt(parent).Row : MicroContentNode();
            });
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT Clicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT DoubleClicked(); });
}

void TTavloCatVTree::SetOwnedByHost(const TBlogServiceHost* host) {
    OwnedByHost = host != nullptr ? host->ECO_ID : QString();
    HostName = host == nullptr ? QString() : host->HostName.isEmpty() ? host->Host : host->HostName;
}

void TTavloCatVTree::Load() {
    selected_ = MicroContentNode();
    selectedParent_ = MicroContentNode();
    checked_ = -1;
    Categorys.clear();
    model_->BeginReset();
    int root = -1;
    try {
        TavloApplication* app = TavloApplication::Instance();
        if (app != nullptr && !OwnedByHost.isEmpty()) {
            MicroContentNode hostRow;
            hostRow.Kind = nkCategory;
            hostRow.NodeFlag = QStringLiteral("-1");
            hostRow.EcoId = QStringLiteral("-1");
            hostRow.UniqueId = QStringLiteral("-1");
            hostRow.UniqueId2 = hostRow.UniqueId;
            hostRow.Title = HostName;
            root = model_->AddNode(-1, hostRow);

            TSubjectCategoryManager& manager = *app->SubjectCategoryManager();
            TCategoryListCriteria criteria;
            criteria.hostId = OwnedByHost;
            criteria.ownSite = true;
            auto tops = manager.GetCategories(criteria);
            if (tops) {
                if (auto nodes = manager.GetCategoryNodes(QString(), QString(), OwnedByHost,
                                                          comAnyOwner, QString())) {
                    Categorys = std::move(*nodes);
                }
                QSet<QString> added;
                for (auto& top : *tops) {
                    if (added.contains(top->ECO_ID)) {
                        continue;
                    }
                    added.insert(top->ECO_ID);
                    MicroContentNode row;
                    row.Kind = nkCategory;
                    row.NodeFlag = QStringLiteral("0");
                    row.ItemFlag = 1;
                    row.EcoId = top->ECO_ID;
                    row.CategoryId = top->ECO_ID;
                    row.ParentId = top->Parent;
                    row.Title = QCoreApplication::translate("TTavloCatVTree",
                                                            top->Title.toUtf8().constData());
                    row.UniqueId = top->UniqueID;
                    row.UniqueId2 = top->UniqueID;
                    row.CategoryObject = std::shared_ptr<TSubjectCategory>(std::move(top));
                    AddSubCategories(model_->AddNode(root, row), added, 1);
                }
            }
        }
    } catch (...) {
        model_->EndReset();
        throw;
    }
    model_->EndReset();
    if (root >= 0) {
        const QModelIndex rootIndex = model_->IndexOf(root);
        expand(rootIndex);
        setCurrentIndex(rootIndex);
    }
}

void TTavloCatVTree::AddSubCategories(int parentNode, QSet<QString>& added, int depth) {
    if (depth > kMaxCategoryDepth) {
        return;
    }
    const QString key = model_->NodeAt(parentNode).Row.EcoId;
    for (const MicroContentNode& row : Categorys) {
        if (row.ParentId != key || added.contains(row.EcoId)) {
            continue;
        }
        added.insert(row.EcoId);
        AddSubCategories(model_->AddNode(parentNode, row), added, depth + 1);
    }
}

const MicroContentNode* TTavloCatVTree::CheckedNode() const {
    return checked_ >= 0 && checked_ < model_->NodeCount() ? &model_->NodeAt(checked_).Row
                                                           : nullptr;
}

bool TTavloCatVTree::CheckByUniqueId(const QString& uniqueId) {
    if (uniqueId.isEmpty()) {
        return false;
    }
    for (int id = 0; id < model_->NodeCount(); ++id) {
        if (model_->NodeAt(id).Row.UniqueId == uniqueId) {
            model_->CheckOnly(id);
            checked_ = id;
            return true;
        }
    }
    return false;
}

void TTavloCatVTree::keyboardSearch(const QString& search) {
    SearchNodes(*this, *model_, typed_, search);
}

} // namespace tavlo::ui
