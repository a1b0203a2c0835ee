#pragma once

#include <QString>

#include <optional>

namespace tavlo {

class TSQLiteDatabase;

// A password without the characters up to the blank around it, as stored
// passwords always were.
QString TrimPasswordBlanks(const QString& password);

// The strong verifier of a member's password, kept in a table of our own
// beside the stored digest: Argon2id with its own salt (libsodium's string
// form). The digest stays as it was for other copies of the database; the
// verifier, once made, decides alone.
class TMemberVerifiers {
public:
    explicit TMemberVerifiers(TSQLiteDatabase& db)
        : db_(db) {}

    // Creates the table when missing. Cheap when it exists.
    static void EnsureTable(TSQLiteDatabase& db);

    struct TEntry {
        QString verifier; // libsodium's "$argon2id$..." text
        QString digest;   // the stored digest the verifier was made beside
    };
    // The member's verifier, or none.
    std::optional<TEntry> Find(const QString& memberId);
    // Keeps the member's verifier (made by MakeVerifier, outside any
    // transaction: it takes a tenth of a second) beside the digest.
    void Store(const QString& memberId, const QString& verifier, const QString& digest);
    void Remove(const QString& memberId);

    // Argon2id of the password, salted; throws when the hash cannot be made.
    static QString MakeVerifier(const QString& password);
    static bool Matches(const QString& verifier, const QString& password);

private:
    TSQLiteDatabase& db_;
};

} // namespace tavlo
