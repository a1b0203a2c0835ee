/*
 * Wraps one SQLite connection shared by several threads. TSQLiteDatabase opens the file, runs
 * single statements, scripts and queries under its mutex, and turns every failure into an
 * ESQLiteException carrying the code and the start of the statement. GetTable steps a query to its
 * end and copies all rows into a TSQLiteTable. The table stores one fixed-size cell per value and
 * appends text and blob bytes to one shared buffer; callers walk it with MoveNext and typed
 * getters. transactionOpen_ tracks the connection's explicit transaction, and TTransactionGuard
 * opens one only when none is open. BackupTo writes a checked single-file copy.
 */
#include "sqlite_database.h"

#include "search_text.h"

#include "stored_date_time.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace tavlo {

namespace {

// Uses the "TSQLiteDatabase" translation context, which matches the QT_TRANSLATE_NOOP markers
// below.
QString Tr(const char* text) {
    return QCoreApplication::translate("TSQLiteDatabase", text);
}

// A statement's or a savepoint's undo pages stay in memory up to this size
// before they go to a temporary file: an import's batch rewrote thousands of
// pages into such files, which recovery never reads. Set once, before the
// library's first use; if it is in use already the default stays.
constexpr int kUndoInMemoryBytes = 16 * 1024 * 1024;

// sqlite3_config is only accepted before the library is initialized; when it fails because the
// library is already in use, initialization is left to SQLite. std::call_once keeps concurrent
// constructors from racing here.
void ConfigureLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kUndoInMemoryBytes) == SQLITE_OK) {
            sqlite3_initialize();
        }
    });
}

// Matches the declared type after upper-casing, by exact name only. For example "real" gives
// Float, while "VARCHAR(20)" or "DATETIME" fall through to Text.
TSQLiteTable::FieldKind KindOfDeclaredType(const char* declared) {
    using K = TSQLiteTable::FieldKind;
    if (declared == nullptr) {
        return K::None; // an expression: each value by its own storage type
    }
    const QByteArray type = QByteArray(declared).toUpper();
    if (type == "INTEGER" || type == "BOOLEAN") {
        return K::Integer;
    }
    if (type == "NUMERIC" || type == "FLOAT" || type == "DOUBLE" || type == "REAL") {
        return K::Float;
    }
    if (type == "BLOB") {
        return K::Blob;
    }
    return K::Text;
}

// Maps the storage class of one value. NULL and any other code give None.
TSQLiteTable::FieldKind KindOfStorage(int storage) {
    using K = TSQLiteTable::FieldKind;
    switch (storage) {
    case SQLITE_INTEGER:
        return K::Integer;
    case SQLITE_FLOAT:
        return K::Float;
    case SQLITE_BLOB:
        return K::Blob;
    case SQLITE_TEXT:
        return K::Text;
    default:
        return K::None;
    }
}

// The start of a statement for an error message: up to its first literal,
// where the user's own text begins, and never more than a line.
QString StatementStart(const QByteArray& sql) {
    // Example: "select * from t where a = 'x'" has its first quote at index 26, so the result is
    // "select * from t where a = ...". Text without a quote is cut at 80 characters instead.
    constexpr int kMaxChars = 80;
    const QString text = QString::fromUtf8(sql).simplified();
    qsizetype end = text.indexOf(QLatin1Char('\''));
    if (end < 0) {
        end = text.size();
    }
    end = std::min<qsizetype>(end, kMaxChars);
    return end < text.size() ? text.left(end) + QStringLiteral("...") : text;
}

} // namespace

// Maps SQLite primary result codes to fixed English descriptions. Any other code, including
// extended codes whose value is above the ones listed, gives the "Unknown" text with the number.
QString SQLiteErrorText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("Successful result");
    case 1:
        return QStringLiteral("SQL error or missing database");
    case 2:
        return QStringLiteral("An internal logic error in SQLite");
    case 3:
        return QStringLiteral("Access permission denied");
    case 4:
        return QStringLiteral("Callback routine requested an abort");
    case 5:
        return QStringLiteral("The database file is locked");
    case 6:
        return QStringLiteral("A table in the database is locked");
    case 7:
        return QStringLiteral("A malloc() failed");
    case 8:
        return QStringLiteral("Attempt to write a readonly database");
    case 9:
        return QStringLiteral("Operation terminated by sqlite3_interrupt()");
    case 10:
        return QStringLiteral("Some kind of disk I/O error occurred");
    case 11:
        return QStringLiteral("The database disk image is malformed");
    case 12:
        return QStringLiteral("(Internal Only) Table or record not found");
    case 13:
        return QStringLiteral("Insertion failed because database is full");
    case 14:
        return QStringLiteral("Unable to open the database file");
    case 15:
        return QStringLiteral("Database lock protocol error");
    case 16:
        return QStringLiteral("Database is empty");
    case 17:
        return QStringLiteral("The database schema changed");
    case 18:
        return QStringLiteral("Too much data for one row of a table");
    case 19:
        return QStringLiteral("Abort due to contraint violation");
    case 20:
        return QStringLiteral("Data type mismatch");
    case 21:
        return QStringLiteral("Library used incorrectly");
    case 22:
        return QStringLiteral("Uses OS features not supported on host");
    case 23:
        return QStringLiteral("Authorization denied");
    case 24:
        return QStringLiteral("Auxiliary database format error");
    case 25:
        return QStringLiteral("2nd parameter to sqlite3_bind out of range");
    case 26:
        return QStringLiteral("File opened that is not a database file");
    case 100:
        return QStringLiteral("sqlite3_step() has another row ready");
    case 101:
        return QStringLiteral("sqlite3_step() has finished executing");
    default:
        return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
    }
}

// ---------------------------------------------------------------- TSQLiteTable

bool TSQLiteTable::MoveNext() {
    // Returns false once AtEnd holds and leaves the cursor where it is; otherwise it advances one
    // row.
    if (AtEnd()) {
        return false;
    }
    ++row_;
    return true;
}

int TSQLiteTable::GetFieldIndex(const QString& name) const {
    // An empty result also has no column names, because GetTable fills names_ only on the first
    // row. So even a correct name fails here.
    if (rowCount_ == 0) {
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Field %1 Not found. Empty dataset"))
                .arg(name));
    }
    // Names are stored upper-cased, so the lookup ignores case: "title" finds column "TITLE".
    const int index = names_.indexOf(name.toUpper());
    if (index < 0) {
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Field not found in dataset: %1")).arg(name));
    }
    return index;
}

const TSQLiteTable::Cell& TSQLiteTable::CellAt(int column) const {
    if (AtEnd()) {
        throw ESQLiteException(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Table is at End of File")));
    }
    if (column < 0 || column >= columnCount_) {
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Field not found in dataset: %1")).arg(column));
    }
    // Cells are stored row by row. With 3 columns, row 2, column 1 is cell 2*3+1 = 7.
    return cells_[static_cast<size_t>(row_) * columnCount_ + column];
}

QByteArray TSQLiteTable::CellBytes(const Cell& cell) const {
    // For text and blob cells, number is the offset into bytes_ and length is the byte count.
    return bytes_.mid(cell.number, cell.length);
}

bool TSQLiteTable::IsNull(int column) const {
    return CellAt(column).kind == FieldKind::None;
}

QString TSQLiteTable::ValueAsText(int column) const {
    const Cell& cell = CellAt(column);
    switch (cell.kind) {
    case FieldKind::None:
        return {};
    case FieldKind::Integer:
        return QString::number(cell.number);
    case FieldKind::Float: {
        double d;
        // Float cells keep the double's bits in the integer field number, so they are copied back
        // rather than converted.
        std::memcpy(&d, &cell.number, sizeof d);
        // 15 significant digits with 'g' print 0.1 as "0.1", not as its binary expansion.
        return QString::number(d, 'g', 15);
    }
    case FieldKind::Text:
    case FieldKind::Blob:
        return QString::fromUtf8(bytes_.constData() + cell.number, cell.length);
    }
    return {};
}

qint64 TSQLiteTable::ValueAsInteger(int column) const {
    const Cell& cell = CellAt(column);
    switch (cell.kind) {
    case FieldKind::None:
        // NULL reads as 0 here and in ValueAsFloat, so callers cannot tell NULL from zero through
        // these getters; IsNull can.
        return 0;
    case FieldKind::Integer:
        return cell.number;
    case FieldKind::Float: {
        double d;
        std::memcpy(&d, &cell.number, sizeof d);
        // The conversion truncates toward zero: 2.9 gives 2, and -2.9 gives -2.
        return static_cast<qint64>(d);
    }
    default:
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Not an integer or numeric field")));
    }
}

double TSQLiteTable::ValueAsFloat(int column) const {
    const Cell& cell = CellAt(column);
    switch (cell.kind) {
    case FieldKind::None:
        return 0;
    case FieldKind::Integer:
        return static_cast<double>(cell.number);
    case FieldKind::Float: {
        double d;
        std::memcpy(&d, &cell.number, sizeof d);
        return d;
    }
    default:
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Not an integer or numeric field")));
    }
}

QByteArray TSQLiteTable::ValueAsBlob(int column) const {
    const Cell& cell = CellAt(column);
    // Both NULL and a zero-length blob come back empty: GetTable stores a blob with no bytes as a
    // None cell.
    if (cell.kind == FieldKind::None) {
        return {};
    }
    if (cell.kind != FieldKind::Blob) {
        throw ESQLiteException(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Not a Blob field")));
    }
    return CellBytes(cell);
}

QString TSQLiteTable::ValueAsBlobText(int column) const {
    const Cell& cell = CellAt(column);
    if (cell.kind == FieldKind::None) {
        return {};
    }
    // No kind check is made: number and length are taken as a span of bytes_, which they are for
    // text and blob cells.
    return QString::fromUtf8(bytes_.constData() + cell.number, cell.length);
}

qint64 TSQLiteTable::MemoryUsed() const noexcept {
    // Counts allocated capacity, not the bytes in use, so it reports what the table actually holds
    // in memory.
    return static_cast<qint64>(cells_.capacity() * sizeof(Cell)) + bytes_.capacity();
}

QDateTime TRowReader::Date(int column) const {
    // Reads the column as text and leaves the format to ParseStoredDateTime.
    return ParseStoredDateTime(Text(column));
}

// ------------------------------------------------------------- TSQLiteDatabase

TSQLiteDatabase::TSQLiteDatabase(const QString& fileName)
    : fileName_(fileName) {
    // The UTF-8 copy must outlive the open call, because constData() points into it.
    const QByteArray name = fileName.toUtf8();
    // Must come before the first open, because the library option it sets is only accepted before
    // initialization.
    ConfigureLibraryOnce();
    // Serialized mode: the publishing threads share this one connection.
    const int rc = sqlite3_open_v2(
        name.constData(), &handle_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even when opening fails; its message is read before the
        // handle is closed, then the handle is cleared.
        if (handle_ != nullptr) {
            const QString reason = QString::fromUtf8(sqlite3_errmsg(handle_));
            sqlite3_close_v2(handle_);
            handle_ = nullptr;
            throw ESQLiteException(
                Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Failed to open database \"%1\" : %2"))
                    .arg(fileName, reason));
        }
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase",
                                 "Failed to open database \"%1\" : unknown error"))
                .arg(fileName));
    }
    // A second program on the same file (the command line beside the desktop)
    // waits for the other's write instead of failing at once.
    sqlite3_busy_timeout(handle_, kBusyTimeoutMs);
    // Every connection reads and writes the full-text index alike.
    RegisterSearchTokenizer(handle_);
}

TSQLiteDatabase::~TSQLiteDatabase() {
    // Rollback errors are swallowed because a destructor must not throw.
    if (transactionOpen_) {
        try {
            Rollback();
        } catch (const ESQLiteException&) {
            // closing discards the transaction anyway
        }
    }
    sqlite3_close_v2(handle_);
}

void TSQLiteDatabase::RaiseError(const QString& message, const QByteArray& sql, int code) const {
    // SQLITE_OK stands for "no SQLite error to report", as Prepare uses when it gets no statement:
    // only the message is thrown.
    if (code == SQLITE_OK) {
        throw ESQLiteException(message);
    }
    // The parts are separated by carriage returns: message, code with its description, start of
    // the statement, and SQLite's own last message.
    const QString detail = QStringLiteral("%1.\rError [%2]: %3.\r\"%4\": %5")
                               .arg(message)
                               .arg(code)
                               .arg(SQLiteErrorText(code), StatementStart(sql),
                                    QString::fromUtf8(sqlite3_errmsg(handle_)));
    // A full disk can end the whole transaction inside SQLite: what the
    // caller does next in it (roll back to a savepoint, write on) then fails
    // for that reason, and says so rather than "no such savepoint".
    const bool ended = transactionOpen_ && sqlite3_get_autocommit(handle_) != 0;
    // The low byte of an extended result code is its primary code, so every extended form of
    // SQLITE_FULL is caught here too.
    if ((code & 0xFF) == SQLITE_FULL || ended) {
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase",
                                 "The disk is full (or the database has reached its size limit): "
                                 "the change was not saved.")) +
            QLatin1Char('\r') + detail);
    }
    throw ESQLiteException(detail);
}

sqlite3_stmt* TSQLiteDatabase::Prepare(const QByteArray& sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc =
        sqlite3_prepare_v2(handle_, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare may still have allocated a statement, and finalizing a null one does
        // nothing, so this is done before throwing.
        sqlite3_finalize(stmt);
        RaiseError(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Error executing SQL")), sql, rc);
    }
    // prepare_v2 returns OK with no statement for SQL that is empty or only whitespace or
    // comments.
    if (stmt == nullptr) {
        RaiseError(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Could not prepare SQL statement")), sql,
                   SQLITE_OK);
    }
    // The hook sees only statements that prepared successfully.
    if (OnQuery) {
        OnQuery(QString::fromUtf8(sql));
    }
    return stmt;
}

void TSQLiteDatabase::ExecSQL(const QByteArray& sql) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = Prepare(sql);
    const int rc = sqlite3_step(stmt);
    // A statement that yields a row counts as an error here. Row-returning SQL belongs in
    // GetTable, and the code reported for it is SQLITE_ROW itself.
    if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt);
        const int code = rc == SQLITE_ROW ? rc : sqlite3_errcode(handle_);
        try {
            RaiseError(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Error executing SQL statement")),
                       sql, code);
        } catch (...) {
            sqlite3_finalize(stmt);
            throw;
        }
    }
    sqlite3_finalize(stmt);
}

std::unique_ptr<TSQLiteTable> TSQLiteDatabase::GetTable(const QByteArray& sql) {
    using K = TSQLiteTable::FieldKind;
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = Prepare(sql);
    auto table = std::make_unique<TSQLiteTable>();
    std::vector<K> declared;

    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            sqlite3_reset(stmt);
            const int code = sqlite3_errcode(handle_);
            try {
                // A busy step gets the prepare message rather than the retrieval one. In both
                // cases the connection's current error code goes into the text.
                RaiseError(
                    rc == SQLITE_BUSY
                        ? Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase",
                                               "Could not prepare SQL statement"))
                        : Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Could not retrieve data")),
                    sql, code);
            } catch (...) {
                sqlite3_finalize(stmt);
                throw;
            }
        }
        // Column names and kinds are read only on the first row. A query with no rows therefore
        // leaves columnCount_ at zero and names_ empty.
        if (table->rowCount_ == 0) {
            const int count = sqlite3_column_count(stmt);
            table->columnCount_ = count;
            table->kinds_.reserve(count);
            for (int c = 0; c < count; ++c) {
                table->names_.append(QString::fromUtf8(sqlite3_column_name(stmt, c)).toUpper());
                K kind = KindOfDeclaredType(sqlite3_column_decltype(stmt, c));
                declared.push_back(kind);
                // For an expression column, the kind is taken from the storage class of its first
                // row's value and recorded in kinds_. declared keeps None, so later rows are
                // decoded value by value.
                if (kind == K::None) {
                    kind = KindOfStorage(sqlite3_column_type(stmt, c));
                }
                table->kinds_.push_back(kind);
            }
        }
        const int count = table->columnCount_;
        for (int c = 0; c < count; ++c) {
            TSQLiteTable::Cell cell{0, 0, K::None};
            // A column declared as text is read as text whatever it stores: an integer 5 in it
            // becomes the two bytes of "5"... the one byte "5", via sqlite3_column_text.
            if (declared[c] == K::Text) {
                // Most columns are text: NULL shows as a null pointer, so the
                // storage type need not be asked for separately.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                if (text != nullptr) {
                    const int length = sqlite3_column_bytes(stmt, c);
                    // The offset is taken before appending, so the cell points at the bytes about
                    // to be added.
                    cell = {table->bytes_.size(), length, K::Text};
                    table->bytes_.append(text, length);
                }
                table->cells_.push_back(cell);
                continue;
            }
            const int storage = sqlite3_column_type(stmt, c);
            if (storage != SQLITE_NULL) {
                // A declared kind wins over the storage class. For example, text stored in an
                // INTEGER column is read with sqlite3_column_int64.
                K kind = declared[c] == K::None ? KindOfStorage(storage) : declared[c];
                switch (kind) {
                case K::Integer:
                    cell = {sqlite3_column_int64(stmt, c), 0, K::Integer};
                    break;
                case K::Float: {
                    const double d = sqlite3_column_double(stmt, c);
                    cell.kind = K::Float;
                    std::memcpy(&cell.number, &d, sizeof d);
                    break;
                }
                case K::Text: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    const int length = sqlite3_column_bytes(stmt, c);
                    cell = {table->bytes_.size(), length, K::Text};
                    table->bytes_.append(text, length);
                    break;
                }
                case K::Blob: {
                    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, c));
                    const int length = sqlite3_column_bytes(stmt, c);
                    // A zero-length blob is kept as a None cell, with no bytes stored.
                    if (length > 0) {
                        cell = {table->bytes_.size(), length, K::Blob};
                        table->bytes_.append(data, length);
                    }
                    break;
                }
                case K::None:
                    break;
                }
            }
            table->cells_.push_back(cell);
        }
        ++table->rowCount_;
    }
    sqlite3_finalize(stmt);
    // The cursor starts on the first row. With no rows it starts where AtEnd already holds.
    table->row_ = 0;
    return table;
}

// sqlite3_exec runs every statement in the text in order and stops at the first failure.
// Statements before that failure stay applied.
void TSQLiteDatabase::ExecScript(const QByteArray& sql) {
    std::lock_guard lock(mutex_);
    // Unlike Prepare, the hook gets the whole script before it runs, even if it then fails.
    if (OnQuery) {
        OnQuery(QString::fromUtf8(sql));
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(handle_, sql.constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK) {
        // Only the first 200 bytes of the script go into the error text.
        RaiseError(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Error executing SQL")), sql.left(200),
                   rc);
    }
}

void TSQLiteDatabase::BeginTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionOpen_) {
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Transaction already open")));
    }
    // IMMEDIATE takes the write lock at once, through the busy timeout: a
    // deferred transaction that later wants to write fails at once when
    // another program writes meanwhile.
    ExecSQL("BEGIN IMMEDIATE TRANSACTION");
    // The flag is set only after BEGIN succeeded; a failed BEGIN throws and leaves it false.
    transactionOpen_ = true;
}

void TSQLiteDatabase::Commit() {
    std::lock_guard lock(mutex_);
    if (BeforeCommit) {
        // The hook runs inside the transaction. If it throws, COMMIT is not sent and the
        // transaction stays open.
        BeforeCommit();
    }
    ExecSQL("COMMIT");
    // If COMMIT throws, this line is skipped and the connection still counts the transaction as
    // open.
    transactionOpen_ = false;
}

void TSQLiteDatabase::Rollback() {
    std::lock_guard lock(mutex_);
    // SQLite itself ends a transaction on some errors (a full disk, for one);
    // then there is nothing left to roll back.
    if (sqlite3_get_autocommit(handle_) == 0) {
        ExecSQL("ROLLBACK");
    }
    // Cleared even when nothing was rolled back, so the flag again matches SQLite's autocommit
    // state.
    transactionOpen_ = false;
}

void TSQLiteDatabase::BackupTo(const QString& file) {
    std::lock_guard lock(mutex_);
    sqlite3* target = nullptr;
    // Every failure closes the target, deletes the partial copy and its journal, then throws.
    // Because of this, each call below is reached only when the ones before it succeeded.
    const auto fail = [&](const QString& reason) {
        if (target != nullptr) {
            sqlite3_close_v2(target);
        }
        QFile::remove(file);
        QFile::remove(file + QLatin1String("-journal"));
        throw ESQLiteException(
            Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "Cannot back up the database to \"%1\": %2"))
                .arg(file, reason));
    };
    // Any earlier file at that path is removed, so the copy starts from an empty database rather
    // than over old pages.
    QFile::remove(file);
    if (sqlite3_open_v2(file.toUtf8().constData(), &target,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fail(target != nullptr ? QString::fromUtf8(sqlite3_errmsg(target)) : QString());
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", handle_, "main");
    if (backup == nullptr) {
        fail(QString::fromUtf8(sqlite3_errmsg(target)));
    }
    // One step copies every page under one read lock: a snapshot, whatever
    // other programs write. While one of them commits, wait as a statement would.
    QDeadlineTimer deadline(kBusyTimeoutMs);
    int rc = SQLITE_OK;
    do {
        // A page count of -1 asks for all remaining pages in one step. Success is SQLITE_DONE, and
        // SQLITE_OK would mean pages remain.
        rc = sqlite3_backup_step(backup, -1);
        // Busy or locked waits 20 ms and retries until kBusyTimeoutMs has run out. After that, the
        // last busy code is reported.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            sqlite3_sleep(20);
        }
    } while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_OK) &&
             !deadline.hasExpired());
    // Finishing is needed on every path to release the source connection's read lock, so it comes
    // before the result is judged.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        fail(SQLiteErrorText(rc));
    }
    // The copy is one plain file, whatever journal the original keeps.
    char* error = nullptr;
    if (sqlite3_exec(target, "PRAGMA journal_mode = DELETE", nullptr, nullptr, &error) !=
        SQLITE_OK) {
        const QString reason = QString::fromUtf8(error);
        sqlite3_free(error);
        fail(reason);
    }
    QString verdict;
    // A captureless lambda converts to the C callback sqlite3_exec expects. It appends every row's
    // first column, so any answer other than the single row "ok" fails.
    const auto collect = [](void* sink, int, char** values, char**) {
        auto* text = static_cast<QString*>(sink);
        if (values[0] != nullptr) {
            *text += QString::fromUtf8(values[0]);
        }
        return 0;
    };
    if (sqlite3_exec(target, "PRAGMA quick_check", collect, &verdict, &error) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(error);
        sqlite3_free(error);
        fail(reason);
    }
    if (verdict != QLatin1String("ok")) {
        fail(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "the copy is damaged: %1")).arg(verdict));
    }
    if (sqlite3_close_v2(target) != SQLITE_OK) {
        // Cleared so that fail does not close an already released handle a second time.
        target = nullptr;
        fail(Tr(QT_TRANSLATE_NOOP("TSQLiteDatabase", "the copy could not be closed")));
    }
}

void TSQLiteDatabase::SetSynchronised(bool value) {
    if (value == synchronised_) {
        return;
    }
    ExecSQL(value ? "PRAGMA synchronous = ON;" : "PRAGMA synchronous = OFF;");
    synchronised_ = value;
}

int TSQLiteDatabase::RowsChanged() const {
    // SQLite's count of rows changed by the most recent INSERT, UPDATE or DELETE on this
    // connection, whichever thread ran it.
    return sqlite3_changes(handle_);
}

// ----------------------------------------------------------- TTransactionGuard

TTransactionGuard::TTransactionGuard(TSQLiteDatabase& db)
    : db_(db)
    , lock_(db.Mutex()) {
    // Inside a transaction that is already open, the guard joins it. It neither commits nor rolls
    // it back; the outer owner decides.
    if (!db_.IsTransactionOpen()) {
        db_.BeginTransaction();
        owns_ = true;
    }
}

// A guard that owns the transaction and was never committed rolls it back. An exception between
// begin and Commit therefore undoes the writes.
TTransactionGuard::~TTransactionGuard() {
    if (owns_ && !done_) {
        try {
            db_.Rollback();
        } catch (const ESQLiteException&) {
            // the connection keeps the error; nothing more can be done here
        }
    }
}

void TTransactionGuard::Commit() {
    // Commit only reaches the database when this guard opened the transaction. done_ is set either
    // way, so the destructor will not roll back afterwards.
    if (owns_ && !done_) {
        db_.Commit();
    }
    done_ = true;
}

} // namespace tavlo
