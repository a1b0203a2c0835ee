#pragma once

#include "managers/search_index.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFrame;
class QLineEdit;
class QListView;
class QProgressBar;
class QTimer;
class QToolButton;

namespace tavlo {
class TavloApplication;
}

namespace tavlo::ui {

class TSearchIndexBuilder;
class TSearchRunner;

// The results of one search, grouped by kind: a heading per kind, its hits
// (title and snippet), and a "more" row where the kind has more hits than
// shown; a message row says what is not a result (no match, the index being
// built, a failure).
class TSearchResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class TRowType { Heading, Hit, More, Message };
    enum TRole {
        RowTypeRole = Qt::UserRole + 1,
        KindRole,
        // The row as rich text: every piece of stored text escaped, the
        // snippet's matches highlighted.
        HtmlRole,
    };

    struct TGroup {
        TSearchKind kind = TSearchKind::Note;
        std::vector<TSearchHit> hits;
        bool more = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void SetResults(const QStringList& messages, const std::vector<TGroup>& groups);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TRowType RowType(int row) const;
    // The hit of a hit row, else none.
    const TSearchHit* Hit(int row) const;
    TSearchKind Kind(int row) const;
    // The first hit row, or -1.
    int FirstHitRow() const;

    static QString KindCaption(TSearchKind kind);
    // The snippet as rich text: the text escaped, each mark highlighted.
    static QString SnippetHtml(const TSearchHit& hit);

private:
    struct TRow {
        TRowType type = TRowType::Message;
        TSearchKind kind = TSearchKind::Note;
        int count = 0;
        TSearchHit hit;
        QString text;
    };
    std::vector<TRow> rows_;
};

// Paints a row's rich text.
class TSearchResultDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The one search box of the main window: a field (Ctrl+K) whose words are
// looked up in the full-text index as they are typed; the results drop down
// below it, and Enter or a click opens the item. Beside the field, the
// progress of a build of the index, with Cancel.
class TSearchBox : public QWidget {
    Q_OBJECT
public:
    explicit TSearchBox(TavloApplication& app, QWidget* parent = nullptr);
    ~TSearchBox() override;

    QLineEdit* Field() const noexcept { return field_; }
    // A search runs whose results are not shown yet.
    bool Searching() const noexcept { return searching_; }
    QListView* ResultsView() const noexcept { return view_; }
    TSearchResultsModel* Results() const noexcept { return model_; }
    TSearchIndexBuilder* Builder() const noexcept { return builder_; }
    bool ResultsShown() const;
    // Hits shown per kind before a "more" row.
    static constexpr int kHitsPerKind = 5;

    // Opens a hit's item; false when no module could show it (the results
    // then say so).
    std::function<bool(const TSearchHit&)> OnOpen;

Q_SIGNALS:
    // The results of the latest search are in the list.
    void ResultsReady();

public Q_SLOTS:
    // Ctrl+K: the field takes the focus, its text selected, and the results
    // of its text show again.
    void FocusSearch();
    // Looks the field's text up now.
    void SearchNow();
    // Opens the item of the results' row.
    void OpenRow(int row);
    // After login: builds the index when it is not complete.
    void StartIndexing();
    void HideResults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResults();
    void PlacePopup();
    void MoveCurrent(int step);
    void Indexed(bool completed);
    void ShowFound(const QStringList& messages,
                   const std::vector<TSearchResultsModel::TGroup>& groups);

    TavloApplication& app_;
    QLineEdit* field_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QToolButton* cancel_ = nullptr;
    // Lives in the window once shown: it may go before the box does.
    QPointer<QFrame> popup_;
    QListView* view_ = nullptr;
    TSearchResultsModel* model_ = nullptr;
    QTimer* delay_ = nullptr;
    QTimer* pendingFiles_ = nullptr;
    TSearchIndexBuilder* builder_ = nullptr;
    QString searched_;
    bool cancelled_ = false;
    std::map<TSearchKind, int> limits_;
    // Searches run on a worker: typing never waits for the index.
    std::unique_ptr<TSearchRunner> runner_;
    quint64 lastSearch_ = 0;
    bool searching_ = false;
};

} // namespace tavlo::ui
