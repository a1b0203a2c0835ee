/*
 * Runs the search box in the ribbon: a field whose text, after a typing pause, is handed to one
 * background worker that queries the search index kind by kind, and a drop-down list of grouped
 * results drawn as HTML. The box flushes the index on its own thread before each search so the
 * worker only reads; results come back by a queued call tagged with a sequence number, and only
 * the latest search is shown. An index builder reports build progress to a bar with a Cancel
 * button, and a finished build or newly read file text searches again while results show. More
 * rows raise a per-kind limit and search again; hits open through OnOpen.
 */
#include "search_box.h"

#include "search_builder.h"
#include "services/tavlo_application.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace tavlo::ui {

namespace {

// Each edit restarts the single-shot timer, so a search runs only once typing has paused this
// long.
constexpr int kTypingDelayMs = 250;
// New documents' files are looked for this often while nothing else runs.
constexpr int kPendingFilesMs = 3000;
// Each More click raises that kind's limit by this much: from kHitsPerKind to kHitsPerKind + 20,
// then + 40.
constexpr int kMoreStep = 20;

// Each kind is searched separately, and its group appears in this order.
constexpr TSearchKind kKinds[] = {TSearchKind::Note, TSearchKind::Activity, TSearchKind::Document,
                                  TSearchKind::Clip, TSearchKind::Contact};

} // namespace

// ------------------------------------------------------------ the worker

// One worker thread that runs the latest search asked for. A newer search
// cancels the one running (it stops at its next hit) and replaces one still
// waiting; results go to the box by a queued call, tagged with their search,
// so that the box shows only the latest. The index only reads here: the box
// brings it up to date on its own thread first.
class TSearchRunner {
public:
    // The id tags the results so stale ones can be dropped; limits overrides kHitsPerKind per kind
    // after More clicks; building adds a note that the index is still being built.
    struct TRequest {
        quint64 id = 0;
        QString text;
        QString ownerId;
        std::map<TSearchKind, int> limits;
        bool building = false;
    };
    using TDeliver = std::function<void(quint64 id, QStringList messages,
                                        std::vector<TSearchResultsModel::TGroup> groups)>;

    // The worker starts at once and sleeps until the first Post.
    TSearchRunner(TSearchIndex& index, TDeliver deliver)
        : index_(index)
        , deliver_(std::move(deliver))
        , worker_([this] { Run(); }) {}

    // Blocks until a running search returns: its cancel flag is set, so it stops at the next check
    // and its results are not delivered.
    ~TSearchRunner() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            if (running_) {
                *running_ = true;
            }
        }
        wake_.notify_all();
        worker_.join();
    }
    TSearchRunner(const TSearchRunner&) = delete;
    TSearchRunner& operator=(const TSearchRunner&) = delete;

    // Only the latest request is kept: one still waiting is replaced, and one running is
    // cancelled.
    void Post(TRequest request) {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(request);
            if (running_) {
                *running_ = true;
            }
        }
        wake_.notify_all();
    }

private:
    void Run() {
        for (;;) {
            TRequest request;
            std::shared_ptr<std::atomic_bool> cancel;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
                if (stop_) {
                    return;
                }
                request = std::move(*pending_);
                pending_.reset();
                // A fresh flag per search, so cancelling one never touches the next; shared
                // ownership keeps it alive while Post flips it under the lock.
                cancel = std::make_shared<std::atomic_bool>(false);
                running_ = cancel;
            }
            QStringList messages;
            std::vector<TSearchResultsModel::TGroup> groups;
            Search(request, *cancel, messages, groups);
            {
                std::lock_guard lock(mutex_);
                // Cleared before delivering, so a Post from now on cancels nothing that already
                // finished.
                running_.reset();
            }
            // Cancelled searches deliver nothing; the box also drops any result whose id is not
            // its latest.
            if (!cancel->load()) {
                deliver_(request.id, std::move(messages), std::move(groups));
            }
        }
    }

    void Search(const TRequest& request, const std::atomic_bool& cancel, QStringList& messages,
                std::vector<TSearchResultsModel::TGroup>& groups) {
        try {
            if (request.building) {
                messages << TSearchBox::tr(
                    "The search index is being built: some items are not found yet.");
            } else if (!index_.IsComplete()) {
                messages << TSearchBox::tr("The search index is not complete: it is built again "
                                           "at the next start.");
            }
            for (TSearchKind kind : kKinds) {
                if (cancel.load()) {
                    return;
                }
                const auto limit = request.limits.find(kind);
                // One more hit than is shown is asked for, to learn whether there are more: with
                // shown 10 the limit is 11, and 11 hits mean more is true and the list is cut back
                // to 10.
                const int shown =
                    limit == request.limits.end() ? TSearchBox::kHitsPerKind : limit->second;
                TSearchCriteria criteria;
                criteria.text = request.text;
                criteria.kinds = {kind};
                criteria.ownerId = request.ownerId;
                criteria.limit = shown + 1;
                // The box has already flushed the index on its own thread; the worker only reads.
                criteria.bringUpToDate = false;
                TSearchResultsModel::TGroup group;
                group.kind = kind;
                group.hits = index_.Search(criteria, &cancel);
                group.more = static_cast<int>(group.hits.size()) > shown;
                if (group.more) {
                    group.hits.resize(static_cast<size_t>(shown));
                }
                // A kind with no hits gets no group and therefore no heading.
                if (!group.hits.empty()) {
                    groups.push_back(std::move(group));
                }
            }
            // Said only when every kind came back empty; index-state messages still come first.
            if (groups.empty()) {
                messages << TSearchBox::tr("no match");
            }
        } catch (const std::exception& e) {
            // A search never raises a box: the results say what went wrong.
            groups.clear();
            // Partial groups are dropped so that an error is never shown beside half the results.
            messages
                << TSearchBox::tr("The search failed: %1").arg(QString::fromLocal8Bit(e.what()));
        }
    }

    TSearchIndex& index_;
    TDeliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TRequest> pending_;
    std::shared_ptr<std::atomic_bool> running_;
    bool stop_ = false;
    std::thread worker_; // last: starts when the rest is ready
};

// ------------------------------------------------------------ results

QString TSearchResultsModel::KindCaption(TSearchKind kind) {
    // The heading text of a result group; a value outside the enumeration gives an empty caption.
    switch (kind) {
    case TSearchKind::Note:
        return tr("Notes");
    case TSearchKind::Activity:
        return tr("Activities");
    case TSearchKind::Document:
        return tr("Documents");
    case TSearchKind::Clip:
        return tr("Clips");
    case TSearchKind::Contact:
        return tr("Contacts");
    }
    return {};
}

// Marks are (start, length) pairs into the snippet, taken in order; one that starts before the end
// of the previous mark or runs past the snippet is skipped. Example: snippet "hello world" with
// mark (6, 5) gives "hello " escaped, then "world" in the highlight span, then an empty tail.
QString TSearchResultsModel::SnippetHtml(const TSearchHit& hit) {
    // Stored text is anybody's: only the marks become markup.
    QString html;
    qsizetype at = 0;
    for (const auto& [start, length] : hit.marks) {
        if (start < at || start + length > hit.snippet.size()) {
            continue;
        }
        html += hit.snippet.mid(at, start - at).toHtmlEscaped();
        html += QStringLiteral(
                    "<span style=\"background-color:#ffe066;color:#000000;font-weight:bold\">") +
                hit.snippet.mid(start, length).toHtmlEscaped() + QStringLiteral("</span>");
        at = start + length;
    }
    return html + hit.snippet.mid(at).toHtmlEscaped();
}

// Flattens everything into one list: messages first, then per group a heading carrying its hit
// count, the hits, and a More row when more exist. Example: one message and a group of 2 hits with
// more gives 5 rows: Message, Heading, Hit, Hit, More.
void TSearchResultsModel::SetResults(const QStringList& messages,
                                     const std::vector<TGroup>& groups) {
    beginResetModel();
    rows_.clear();
    for (const QString& message : messages) {
        rows_.push_back({TRowType::Message, TSearchKind::Note, 0, {}, message});
    }
    for (const TGroup& group : groups) {
        if (group.hits.empty()) {
            continue;
        }
        rows_.push_back({TRowType::Heading,
                         group.kind,
                         static_cast<int>(group.hits.size()),
                         {},
                         KindCaption(group.kind)});
        for (const TSearchHit& hit : group.hits) {
            rows_.push_back({TRowType::Hit, group.kind, 0, hit, hit.title});
        }
        if (group.more) {
            rows_.push_back({TRowType::More, group.kind, 0, {}, tr("More...")});
        }
    }
    endResetModel();
}

void TSearchResultsModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// A flat list: only the invisible root has rows.
int TSearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// An out-of-range row reads as a Message, which no caller opens or selects.
TSearchResultsModel::TRowType TSearchResultsModel::RowType(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].type : TRowType::Message;
}

// Points into rows_, so it stays valid only until the next SetResults or Clear.
const TSearchHit* TSearchResultsModel::Hit(int row) const {
    return RowType(row) == TRowType::Hit ? &rows_[static_cast<size_t>(row)].hit : nullptr;
}

TSearchKind TSearchResultsModel::Kind(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].kind : TSearchKind::Note;
}

// -1 when there are no hits, for example when only messages are shown.
int TSearchResultsModel::FirstHitRow() const {
    for (int row = 0; row < rowCount(); ++row) {
        if (RowType(row) == TRowType::Hit) {
            return row;
        }
    }
    return -1;
}

// Every text is HTML-escaped before markup is added; an untitled hit shows as "(no title)", and
// the snippet, when present, goes on a second line with its marks highlighted.
QVariant TSearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const TRow& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (row.type == TRowType::Hit) {
            return row.text.isEmpty() ? tr("(no title)") : row.text;
        }
        return row.text;
    case Qt::ToolTipRole:
        return row.type == TRowType::Hit ? row.hit.snippet : QVariant();
    case RowTypeRole:
        return static_cast<int>(row.type);
    case KindRole:
        return static_cast<int>(row.kind);
    case HtmlRole:
        switch (row.type) {
        case TRowType::Heading:
            return QStringLiteral("<b>%1</b>").arg(row.text.toHtmlEscaped());
        case TRowType::Hit: {
            const QString title = row.text.isEmpty() ? tr("(no title)") : row.text;
            QString html = QStringLiteral("<p style=\"margin:0 0 0 10px\"><b>%1</b>")
                               .arg(title.toHtmlEscaped());
            if (!row.hit.snippet.isEmpty()) {
                html +=
                    QStringLiteral("<br><span>") + SnippetHtml(row.hit) + QStringLiteral("</span>");
            }
            return QString(html + QStringLiteral("</p>"));
        }
        case TRowType::More:
            return QStringLiteral("<p style=\"margin:0 0 0 10px\"><i><a href=\"#\">%1</a></i></p>")
                .arg(row.text.toHtmlEscaped());
        case TRowType::Message:
            return QStringLiteral("<i>%1</i>").arg(row.text.toHtmlEscaped());
        }
        break;
    default:
        break;
    }
    return {};
}

// Only hits and More rows are selectable; headings and messages can be seen but not picked.
Qt::ItemFlags TSearchResultsModel::flags(const QModelIndex& index) const {
    const TRowType type = RowType(index.row());
    if (type == TRowType::Hit || type == TRowType::More) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    return Qt::ItemIsEnabled;
}

// ------------------------------------------------------------ delegate

namespace {

// A width of zero or less, as for a view not yet laid out, falls back to 400 pixels.
void PrepareDocument(QTextDocument& document, const QFont& font, const QString& html, int width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(3);
    document.setHtml(html);
    document.setTextWidth(width > 0 ? width : 400);
}

void PrepareDocument(QTextDocument& document, const QStyleOptionViewItem& option,
                     const QModelIndex& index) {
    // Rows wrap at the width of the list, whatever width the view asks about.
    int width = option.rect.width();
    // The viewport's width is used so that sizeHint and paint lay out each row the same way.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        width = view->viewport()->width();
    }
    PrepareDocument(document, option.font, index.data(TSearchResultsModel::HtmlRole).toString(),
                    width);
}

} // namespace

// The style draws the row's background and selection with the text removed, then the HTML is drawn
// over it; heading rows get the alternate background, and selected rows use the highlighted text
// colour.
void TSearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const auto type = static_cast<TSearchResultsModel::TRowType>(
        index.data(TSearchResultsModel::RowTypeRole).toInt());
    if (type == TSearchResultsModel::TRowType::Heading) {
        item.backgroundBrush = item.palette.alternateBase();
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextDocument document;
    PrepareDocument(document, option, index);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if ((option.state & QStyle::State_Selected) != 0) {
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    }
    painter->save();
    // Drawn in the row's own coordinates and clipped to the row, so wrapped text never spills into
    // its neighbours.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(option.rect.translated(-option.rect.topLeft()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

// Each row's height comes from its HTML laid out at the list's width; uniform item sizes are off
// so rows may differ.
QSize TSearchResultDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QTextDocument document;
    PrepareDocument(document, option, index);
    return {static_cast<int>(document.idealWidth()), static_cast<int>(document.size().height())};
}

// ------------------------------------------------------------ the box

TSearchBox::TSearchBox(TavloApplication& app, QWidget* parent)
    : QWidget(parent)
    , app_(app) {
    setObjectName(QStringLiteral("SearchBox"));
    // Enter looks up and opens here; it does not move on to the next field.
    setProperty("tavloTakesEnter", true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);

    // Hidden until StartIndexing finds a build running.
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("SearchIndexProgress"));
    progress_->setMaximumWidth(160);
    progress_->setFormat(tr("Indexing %p%"));
    progress_->setToolTip(tr("The search index is being built"));
    progress_->hide();
    cancel_ = new QToolButton(this);
    cancel_->setObjectName(QStringLiteral("SearchIndexCancel"));
    cancel_->setText(tr("Cancel"));
    cancel_->setAutoRaise(true);
    cancel_->hide();
    row->addWidget(progress_);
    row->addWidget(cancel_);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("EdtFindAll"));
    field_->setPlaceholderText(tr("Search everything (Ctrl+K)"));
    field_->setClearButtonEnabled(true);
    // A search reads no more than this; a longer paste is cut as it comes in.
    field_->setMaxLength(TSearchIndex::kMaxQueryChars);
    field_->setMinimumWidth(220);
    // Arrow keys, Enter and Escape in the field and in the list are handled in eventFilter.
    field_->installEventFilter(this);
    row->addWidget(field_);

    // The results drop down over the window below the field; made a child
    // of the window when first shown.
    popup_ = new QFrame(this);
    popup_->setObjectName(QStringLiteral("SearchResults"));
    popup_->setProperty("tavloTakesEnter", true);
    popup_->setFrameShape(QFrame::StyledPanel);
    popup_->setAutoFillBackground(true);
    auto* popupLayout = new QVBoxLayout(popup_);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    view_ = new QListView(popup_);
    view_->setObjectName(QStringLiteral("SearchResultsView"));
    model_ = new TSearchResultsModel(view_);
    view_->setModel(model_);
    view_->setItemDelegate(new TSearchResultDelegate(view_));
    view_->setUniformItemSizes(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setMouseTracking(true);
    view_->installEventFilter(this);
    popupLayout->addWidget(view_);
    popup_->hide();

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    delay_->setInterval(kTypingDelayMs);
    // textEdited fires only for the user's typing, so text set in code never starts a search;
    // textChanged also catches the clear button, which hides the results.
    connect(field_, &QLineEdit::textEdited, delay_, qOverload<>(&QTimer::start));
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) {
            delay_->stop();
            // Forgetting the last text means retyping it counts as a new search and resets the
            // More limits.
            searched_.clear();
            HideResults();
        }
    });
    connect(delay_, &QTimer::timeout, this, &TSearchBox::SearchNow);
    connect(view_, &QListView::clicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    // Not activated as well: some desktops activate on a single click too,
    // and the item would open twice. Enter in the list is handled below.

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    shortcut->setObjectName(QStringLiteral("SearchShortcut"));
    // Ctrl+K works anywhere in the same window, not only in the box.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TSearchBox::FocusSearch);

    // The results go when the focus leaves the field and the results.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null focus, when another program takes it, leaves the results up for when the user
        // comes back.
        if (now != nullptr && now != field_ && popup_ != nullptr && !popup_->isAncestorOf(now)) {
            HideResults();
        }
    });

    TSearchIndex* index = app_.HasConnection() ? app_.SearchIndex() : nullptr;
    builder_ = new TSearchIndexBuilder(index, this);
    connect(builder_, &TSearchIndexBuilder::Progress, this, [this](int done, int total) {
        // Progress only moves the bar during a build, not while pending files are read.
        if (builder_->IsBuilding()) {
            progress_->setRange(0, std::max(total, 1));
            progress_->setValue(done);
        }
    });
    connect(builder_, &TSearchIndexBuilder::Finished, this,
            [this](TSearchIndexBuilder::TJob job, bool completed) {
                // A Build job ends indexing; any other job only searches again when results are on
                // screen.
                if (job == TSearchIndexBuilder::TJob::Build) {
                    Indexed(completed);
                } else if (ResultsShown()) {
                    // A document's file text has just come in.
                    SearchNow();
                }
            });
    connect(cancel_, &QToolButton::clicked, this, [this] {
        // Remembered so that Indexed does not log an error for a build the user stopped.
        cancelled_ = true;
        builder_->Cancel();
    });
    pendingFiles_ = new QTimer(this);
    pendingFiles_->setInterval(kPendingFilesMs);
    // Started by StartIndexing, not here.
    connect(pendingFiles_, &QTimer::timeout, builder_, &TSearchIndexBuilder::ReadPendingFiles);
}

// Resetting the runner first joins its thread before the rest of the box is torn down.
TSearchBox::~TSearchBox() {
    // A search still running stops at its next hit; its results go nowhere.
    runner_.reset();
    // The popup may live in the window: it goes with the box.
    delete popup_;
}

// A range of 0 to 0 shows a busy bar until the first Progress sets real numbers; the pending-files
// timer starts whether or not a build began.
void TSearchBox::StartIndexing() {
    if (builder_->Start() && builder_->IsBuilding()) {
        progress_->setRange(0, 0);
        progress_->show();
        cancel_->show();
    }
    pendingFiles_->start();
}

void TSearchBox::Indexed(bool completed) {
    progress_->hide();
    cancel_->hide();
    if (!completed && !cancelled_) {
        app_.Logger()->LogError(QStringLiteral("The search index could not be built"));
    }
    // Results on screen, or on their way, are looked up again in the whole
    // index; hidden ones do not pop up again.
    if (ResultsShown() || searching_) {
        SearchNow();
    }
}

bool TSearchBox::ResultsShown() const {
    return popup_ != nullptr && popup_->isVisible();
}

// All text is selected so typing replaces it; text already present is searched at once so the
// results come back.
void TSearchBox::FocusSearch() {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    if (!field_->text().trimmed().isEmpty()) {
        SearchNow();
    }
}

void TSearchBox::SearchNow() {
    delay_->stop();
    const QString text = field_->text().trimmed();
    if (text.isEmpty()) {
        HideResults();
        return;
    }
    // A new text resets the More limits; the same text, as after a More click or a finished build,
    // keeps them.
    if (text != searched_) {
        limits_.clear();
    }
    searched_ = text;
    TSearchIndex* index = app_.HasConnection() ? app_.SearchIndex() : nullptr;
    // Each unavailable case is answered with a message row in the list, not a dialog.
    if (index == nullptr || !index->Attached() || app_.CurrentUserId.isEmpty()) {
        ShowFound({tr("Search is not available: the database has no full-text index.")}, {});
        return;
    }
    // Text from which MatchExpression builds nothing gets "no match" without going to the worker.
    if (TSearchIndex::MatchExpression(text).isEmpty()) {
        ShowFound({tr("no match")}, {});
        return;
    }
    // Items saved by another program meanwhile: written into the index here,
    // on the thread that writes, so that the worker only reads. A refused
    // write (a full disk) leaves the index as it stands.
    try {
        index->Flush();
    } catch (const std::exception&) {
    }
    // The runner is made on the first search, bound to this index, and reused afterwards.
    if (!runner_) {
        runner_ = std::make_unique<TSearchRunner>(
            *index, [this](quint64 id, QStringList messages,
                           std::vector<TSearchResultsModel::TGroup> groups) {
                // deliver runs on the worker thread; the results are queued to the box's thread
                // and shown only if no newer search began. Example: typing "ab" then "abc" posts
                // ids 1 and 2; if 1 arrives after 2 was posted, lastSearch_ is 2 and it is
                // dropped.
                QMetaObject::invokeMethod(
                    this,
                    [this, id, messages = std::move(messages), groups = std::move(groups)] {
                        if (id == lastSearch_) {
                            ShowFound(messages, groups);
                        }
                    },
                    Qt::QueuedConnection);
            });
    }
    // Stays true until ShowFound; meanwhile Enter does nothing.
    searching_ = true;
    runner_->Post({++lastSearch_, text, app_.CurrentUserId, limits_, builder_->IsBuilding()});
}

// Also used for immediate messages, and it ends any wait; the first hit becomes current so Enter
// opens it.
void TSearchBox::ShowFound(const QStringList& messages,
                           const std::vector<TSearchResultsModel::TGroup>& groups) {
    searching_ = false;
    model_->SetResults(messages, groups);
    const int first = model_->FirstHitRow();
    if (first >= 0) {
        view_->setCurrentIndex(model_->index(first, 0));
    }
    ShowResults();
    Q_EMIT ResultsReady();
}

void TSearchBox::ShowResults() {
    if (popup_ == nullptr) {
        return;
    }
    PlacePopup();
    popup_->show();
    popup_->raise();
}

void TSearchBox::HideResults() {
    if (popup_ != nullptr) {
        popup_->hide();
    }
}

// The popup is moved into the window so it can cover the widgets below the field; it is at least
// 480 pixels wide, at most the window's width, right-aligned with the field and kept from the left
// edge.
void TSearchBox::PlacePopup() {
    QWidget* host = window();
    if (popup_->parentWidget() != host) {
        popup_->setParent(host);
        // It follows the window's size while it shows.
        host->installEventFilter(this);
    }
    const int width = std::min(std::max(field_->width(), 480), host->width());
    // Example: a 300-pixel field in a 1000-pixel window gives width 480, starting 180 pixels left
    // of the field and 2 pixels below it.
    QPoint at = field_->mapTo(host, QPoint(field_->width() - width, field_->height() + 2));
    at.setX(std::max(at.x(), 0));
    // Tall enough for its rows as they wrap at this width, at most the rest of the window.
    const int frame = 2 * view_->frameWidth() + 2;
    const int textWidth = width - frame - view_->verticalScrollBar()->sizeHint().width();
    int height = frame;
    for (int row = 0; row < model_->rowCount(); ++row) {
        QTextDocument document;
        PrepareDocument(document, view_->font(),
                        model_->index(row).data(TSearchResultsModel::HtmlRole).toString(),
                        textWidth);
        height += static_cast<int>(document.size().height());
    }
    // Example: rows totalling 600 pixels, a 500-pixel window and the top at 60 give min(600,
    // max(120, 420)) = 420; fewer than 40 pixels of rows still give 40.
    height = std::clamp(height, 40, std::max(120, host->height() - at.y() - 20));
    popup_->setGeometry(at.x(), at.y(), width, height + 2);
}

// Skips headings and messages and stops at either end without wrapping; with no current row Down
// starts from -1 and lands on the first selectable row, while Up does nothing.
void TSearchBox::MoveCurrent(int step) {
    const int count = model_->rowCount();
    int row = view_->currentIndex().isValid() ? view_->currentIndex().row() : -1;
    for (int tries = 0; tries < count; ++tries) {
        row += step;
        if (row < 0 || row >= count) {
            return;
        }
        const auto type = model_->RowType(row);
        if (type == TSearchResultsModel::TRowType::Hit ||
            type == TSearchResultsModel::TRowType::More) {
            view_->setCurrentIndex(model_->index(row, 0));
            return;
        }
    }
}

// A More row raises that kind's limit and searches again: with no limit yet it becomes
// kHitsPerKind + 20.
void TSearchBox::OpenRow(int row) {
    const auto type = model_->RowType(row);
    if (type == TSearchResultsModel::TRowType::More) {
        const TSearchKind kind = model_->Kind(row);
        const auto limit = limits_.find(kind);
        limits_[kind] = (limit == limits_.end() ? kHitsPerKind : limit->second) + kMoreStep;
        SearchNow();
        return;
    }
    const TSearchHit* found = model_->Hit(row);
    if (found == nullptr) {
        return;
    }
    // Copied so that it stays valid whatever OnOpen does to the model.
    const TSearchHit hit = *found;
    // Without a handler, nothing happens and the results stay up.
    if (!OnOpen) {
        return;
    }
    if (OnOpen(hit)) {
        HideResults();
    } else {
        // When the item cannot be shown, the results are replaced by a message and the list stays
        // open.
        std::vector<TSearchResultsModel::TGroup> none;
        model_->SetResults({tr("\"%1\" cannot be shown: it may have been deleted.").arg(hit.title)},
                           none);
        ShowResults();
    }
}

bool TSearchBox::eventFilter(QObject* watched, QEvent* event) {
    // The host window's resizes re-place the popup while it shows.
    if (event->type() == QEvent::Resize && popup_ != nullptr && watched == popup_->parentWidget() &&
        ResultsShown()) {
        PlacePopup();
    }
    if ((watched == field_ || watched == view_) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            // Up or Down with no results shows them again; the key is consumed either way so the
            // field's cursor does not move.
            if (!ResultsShown()) {
                SearchNow();
            } else {
                MoveCurrent(key->key() == Qt::Key_Down ? 1 : -1);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Typed but not yet looked up: Enter looks up; else it opens.
            // While the lookup runs, the results shown are an older text's.
            if (searching_) {
                return true;
            }
            // A pending timer, hidden results or a text that differs from the one searched means
            // Enter searches; otherwise it opens the current row.
            if (delay_->isActive() || !ResultsShown() || field_->text().trimmed() != searched_) {
                SearchNow();
            } else if (view_->currentIndex().isValid()) {
                OpenRow(view_->currentIndex().row());
            }
            return true;
        case Qt::Key_Escape:
            if (ResultsShown()) {
                HideResults();
                return true;
            }
            // With no results up, Escape goes on to the window.
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavlo::ui
