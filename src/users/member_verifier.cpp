#include "member_verifier.h"

#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "core/stored_date_time.h"
#include "core/tavlo_error.h"

#include <QCoreApplication>
#include <QDateTime>

#include <sodium.h>

namespace tavlo {

namespace {

// Kept apart from the members: another copy of the program that does not know
// this table keeps working on the digest alone.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS MemberVerifier (
    Member TEXT PRIMARY KEY, Verifier TEXT NOT NULL, Digest TEXT NOT NULL, Modified TEXT);
)";

void InitSodium() {
    // Thread-safe and idempotent; fails only when no random source exists.
    if (sodium_init() < 0) {
        throw ETavloError(QCoreApplication::translate(
            "TUserManager", "The password library could not be started."));
    }
}

// Blanks around a password never counted; letter case and every character do.
QByteArray PasswordBytes(const QString& password) {
    return TrimPasswordBlanks(password).toUtf8();
}

} // namespace

QString TrimPasswordBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32) {
        ++start;
    }
    while (end > start && text.at(end - 1).unicode() <= 32) {
        --end;
    }
    return text.mid(start, end - start);
}

void TMemberVerifiers::EnsureTable(TSQLiteDatabase& db) {
    db.ExecScript(kSchema);
}

std::optional<TMemberVerifiers::TEntry> TMemberVerifiers::Find(const QString& memberId) {
    // A database no verifier was made in yet (or a read-only one) is read as it is.
    if (db_.GetTable(QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                       "name = 'MemberVerifier'"))
            ->RowCount() == 0) {
        return std::nullopt;
    }
    const auto rows =
        db_.GetTable(QStringLiteral("SELECT Verifier, Digest FROM MemberVerifier WHERE Member = %1")
                         .arg(SqlQuote(memberId))
                         .toUtf8());
    if (rows->RowCount() == 0) {
        return std::nullopt;
    }
    return TEntry{rows->ValueAsText(0), rows->ValueAsText(1)};
}

void TMemberVerifiers::Store(const QString& memberId, const QString& verifier,
                             const QString& digest) {
    EnsureTable(db_);
    db_.ExecSQL(QStringLiteral("INSERT OR REPLACE INTO MemberVerifier (Member, Verifier, Digest, "
                               "Modified) VALUES (%1, %2, %3, %4)")
                    .arg(SqlQuote(memberId), SqlQuote(verifier), SqlQuote(digest),
                         SqlQuote(FormatStoredDateTime(QDateTime::currentDateTime())))
                    .toUtf8());
}

void TMemberVerifiers::Remove(const QString& memberId) {
    EnsureTable(db_);
    db_.ExecSQL(QStringLiteral("DELETE FROM MemberVerifier WHERE Member = %1")
                    .arg(SqlQuote(memberId))
                    .toUtf8());
}

QString TMemberVerifiers::MakeVerifier(const QString& password) {
    InitSodium();
    const QByteArray bytes = PasswordBytes(password);
    char out[crypto_pwhash_STRBYTES];
    // Test runs make hundreds of members: they ask for the cheapest hash (its
    // cost is written into the verifier, so checking it needs nothing).
    const bool cheap = qEnvironmentVariableIntValue("TAVLO_TEST_CHEAP_HASH") == 1;
    const unsigned long long ops =
        cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                              ops, memory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw ETavloError(QCoreApplication::translate(
            "TUserManager", "The password could not be protected (out of memory)."));
    }
    return QString::fromLatin1(out);
}

bool TMemberVerifiers::Matches(const QString& verifier, const QString& password) {
    InitSodium();
    const QByteArray stored = verifier.toLatin1();
    const QByteArray bytes = PasswordBytes(password);
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace tavlo
