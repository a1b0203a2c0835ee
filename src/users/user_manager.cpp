/*
 * Manages the desktop's members: field and name checks, password digests and verifiers, and
 * loading, finding, creating, updating and deleting members. It also sets up a new member's
 * folder, address book, contact, groups, categories and blog account. A login is checked against
 * the Argon2id verifier when one was stored beside the member's current digest, and otherwise
 * against the digest. A digest match then stores a verifier for later logins. Writes that touch a
 * member and its verifier share one TTransactionGuard, committed last, and the slow hash is made
 * before the guard is taken.
 */
#include "user_manager.h"

#include "addressbook/adb_manager.h"
#include "addressbook/address_book.h"
#include "blog/blog_service_manager.h"
#include "core/paths.h"
#include "core/sql_text.h"
#include "managers/category_manager.h"
#include "managers/data_manager.h"
#include "managers/micro_manager.h"
#include "member_verifier.h"
#include "model/system_option.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace tavlo {

namespace {

// Uses the verifier code's trimming, so digests and verifiers ignore the same surrounding
// characters (codes 32 and below).
QString TrimControl(const QString& text) {
    return TrimPasswordBlanks(text);
}

// Only A to Z are lowered; every other character keeps its case.
QString LowerAscii(const QString& text) {
    // Unlike QString::toLower, this leaves non-ASCII letters alone: "ÄB" becomes "Äb".
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() + 32);
        }
    }
    return result;
}

// Looks up text in the TUserManager context, the one the QT_TRANSLATE_NOOP markers in this file
// name.
QString Tr(const char* text) {
    return QCoreApplication::translate("TUserManager", text);
}

} // namespace

// Returns the stored next number and stores that number plus one in the same transaction. For
// example, NEXTMEMBERNO "1005" returns "1005" and leaves "1006". When All gives no list, it
// returns currentMemberNo plus one and stores nothing.
QString NextMemberNumber(TSqliteDMConnect& connection, const QString& currentMemberNo) {
    TTransactionGuard transaction(connection.Database());
    TSystemOptionPersist persist(&connection);
    auto rows = persist.All();
    if (!rows) {
        return QString::number(StrToInt64(currentMemberNo) + 1);
    }
    TSystemOption& option = *rows->front();
    const QString result = option.NEXTMEMBERNO;
    option.NEXTMEMBERNO = QString::number(StrToInt64(result) + 1);
    option.Modified = QDateTime::currentDateTime();
    persist.Save(option);
    transaction.Commit();
    return result;
}

QString TUserManager::PasswordDigest(const QString& password) {
    const QString text = LowerAscii(TrimControl(password));
    // Stored digests cover the first n bytes of the UTF-16LE text, where n is
    // its number of code units: half of the text. Kept exactly as it was.
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    // For "abc", the six bytes 61 00 62 00 63 00 become 61 00 62. The upper-case hex MD5 of those
    // bytes, cut to 30 of its 32 characters, is the digest.
    bytes.truncate(text.size());
    return QString::fromLatin1(
               QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper())
        .left(30);
}

bool TUserManager::MatchesStoredDigest(const TMember& member, const QString& typed) {
    // A stored value passes either as the digest or as the trimmed, lower-cased password itself.
    // For example, typing " Secret " matches a row holding "secret".
    return member.MemberPwd == PasswordDigest(typed) ||
           member.MemberPwd == LowerAscii(TrimControl(typed));
}

bool TUserManager::HasVerifier(const TMember& member) {
    // A verifier stored beside an older digest does not count.
    const auto entry = TMemberVerifiers(services_.factory.Database()).Find(member.ECO_ID);
    return entry && entry->digest == member.MemberPwd;
}

bool TUserManager::VerifyPassword(const TMember& member, const QString& typed) {
    // The demo member passes with any typed text, empty included.
    if (IsPasswordFree(member)) {
        return true;
    }
    TMemberVerifiers verifiers(services_.factory.Database());
    // A verifier made beside another digest is one the password was changed
    // past by a copy of the program that keeps only the digest.
    if (const auto entry = verifiers.Find(member.ECO_ID);
        entry && entry->digest == member.MemberPwd) {
        // Here the verifier alone decides, and a digest match no longer lets the password in.
        return TMemberVerifiers::Matches(entry->verifier, typed);
    }
    if (!MatchesStoredDigest(member, typed)) {
        return false;
    }
    // The login stands even when the verifier cannot be kept (a read-only
    // database): the next login tries again.
    try {
        // Hashes the typed text that just matched the digest and stores it beside that digest, so
        // the next login takes the verifier branch.
        verifiers.Store(member.ECO_ID, TMemberVerifiers::MakeVerifier(typed), member.MemberPwd);
    } catch (const std::exception& e) {
        qWarning("member verifier not kept: %s", e.what());
    }
    return true;
}

QString TUserManager::DemoMemberId() {
    return QStringLiteral("d3d3e0a0c1b24f8e9a7d5c3b1e0f2a64");
}

bool TUserManager::IsPasswordFree(const TMember& member) {
    return member.ECO_ID == DemoMemberId();
}

QString TUserManager::DemoUserName() {
    // Compared with the stored name of the seeded member: never translated.
    return QStringLiteral("Demo User");
}

// Whitespace is dropped and case folded, so "Demo User", "demouser" and " DEMO  USER" share one
// key.
QString TUserManager::NameKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (!c.isSpace()) {
            key.append(c);
        }
    }
    return key.toCaseFolded();
}

TUserCheck TUserManager::CheckMemberName(const QString& name, const QString& exceptMemberId) {
    const QString key = NameKey(name);
    // The demo name is refused for everyone except the demo member itself.
    if (key == NameKey(DemoUserName()) && exceptMemberId != DemoMemberId()) {
        return {Tr(QT_TRANSLATE_NOOP(
                    "TUserManager",
                    "This user name is kept for the demo user, please choose another one.")),
                TUserField::Name};
    }
    // Every member row is read and compared by key here, because the key is not stored. The row of
    // exceptMemberId is skipped.
    const auto rows = services_.factory.Database().GetTable(
        QByteArrayLiteral("SELECT ECO_ID, DISPLAYNAME FROM Member"));
    for (int row = 0; row < rows->RowCount(); ++row) {
        rows->MoveTo(row);
        if (rows->ValueAsText(0) != exceptMemberId && NameKey(rows->ValueAsText(1)) == key) {
            return {
                Tr(QT_TRANSLATE_NOOP(
                    "TUserManager", "This user name is already taken, please choose another one.")),
                TUserField::Name};
        }
    }
    return {};
}

TUserCheck TUserManager::UpdateMember(TMember& member, const QString& name,
                                      const std::optional<QString>& password) {
    // A name of blanks only is refused before any hashing.
    if (name.trimmed().isEmpty()) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "Please input user name.")), TUserField::Name};
    }
    // The hash takes a while: made before the write lock is taken.
    const QString verifier = password ? TMemberVerifiers::MakeVerifier(*password) : QString();
    TTransactionGuard transaction(services_.factory.Database());
    // A name kept as it was stays, even one that two older members share.
    if (NameKey(name) != NameKey(member.DisplayName)) {
        // Passing the member's own id lets its row pass the uniqueness check.
        const TUserCheck check = CheckMemberName(name, member.ECO_ID);
        if (!check.Ok()) {
            return check;
        }
    }
    if (!member.IsAttached()) {
        member.SetFactory(&services_.factory);
    }
    // Kept so the object can be put back if the save or the verifier store throws.
    const QString oldName = member.DisplayName;
    const QString oldDigest = member.MemberPwd;
    member.DisplayName = name;
    if (password) {
        member.MemberPwd = PasswordDigest(*password);
    }
    try {
        member.Save();
        // Stored in the same transaction as the new digest, so a failed commit keeps neither and
        // the pair stays matched.
        if (password) {
            TMemberVerifiers(services_.factory.Database())
                .Store(member.ECO_ID, verifier, member.MemberPwd);
        }
        transaction.Commit();
    } catch (...) {
        // Nothing was kept: the object says what the row says.
        member.DisplayName = oldName;
        member.MemberPwd = oldDigest;
        throw;
    }
    return {};
}

const TObjectList<TMember>& TUserManager::LoadMembers() {
    // A failed read leaves no list rather than the one read before.
    members_.reset();
    members_ = Attached(TMemberPersist(services_.factory.Connection()).All(), &services_.factory);
    return members_;
}

std::unique_ptr<TMember> TUserManager::FindMember(const TMemberFindCriteria& find) {
    const QString condition = TSqlCriteria()
                                  .Equals(QStringLiteral("ECO_ID"), find.ecoId)
                                  .Equals(QStringLiteral("UNIQUEID"), find.uniqueId)
                                  .Equals(QStringLiteral("displayName"), find.displayName)
                                  .Equals(QStringLiteral("email"), find.email)
                                  .Text();
    return Attached(TMemberPersist(services_.factory.Connection()).Find(condition),
                    &services_.factory);
}

std::unique_ptr<TMember> TUserManager::FindMemberById(const QString& ecoId) {
    // Only ecoId is set, and the other criteria keep their defaults.
    return FindMember({.ecoId = ecoId});
}

void TUserManager::DeleteMember(TMember& member) {
    if (!member.IsAttached()) {
        member.SetFactory(&services_.factory);
    }
    // The member row and its verifier are removed together, and a throw before Commit keeps both.
    TTransactionGuard transaction(services_.factory.Database());
    member.Delete();
    // Remove creates the verifier table first when it is missing.
    TMemberVerifiers(services_.factory.Database()).Remove(member.ECO_ID);
    transaction.Commit();
}

void TUserManager::EnsureAllActivitiesRoots() {
    LoadMembers();
    // LoadMembers has just reloaded, so this is false only when that read gave no list.
    if (!members_) {
        return;
    }
    for (const auto& member : *members_) {
        services_.content.EnsureActivitiesRoot(member->ECO_ID);
    }
}

// The checks stop at the first problem, in this order: name, e-mail present, "@" present,
// password, confirmation, sex. For example, a name with the e-mail "a.b" reports the format
// message.
TUserCheck TUserManager::CheckNewUser(const TNewUserInput& input) {
    const QString email = input.email.trimmed();
    if (input.name.trimmed().isEmpty()) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "Please input user name.")), TUserField::Name};
    }
    if (email.isEmpty()) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "Please input your E-mail.")),
                TUserField::Email};
    }
    if (!email.contains(QLatin1Char('@'))) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "E-mail format is error, please retry.")),
                TUserField::Email};
    }
    if (input.password.trimmed().isEmpty()) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "Please input your password.")),
                TUserField::Password};
    }
    if (input.password.trimmed() != input.confirmation.trimmed()) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "two passwords must be the same.")),
                TUserField::Password};
    }
    // "Male" and " FEMALE " pass, and any other text asks for sex.
    const QString sex = input.sex.trimmed().toLower();
    if (sex != QLatin1String("male") && sex != QLatin1String("female")) {
        return {Tr(QT_TRANSLATE_NOOP("TUserManager", "Please select sex.")), TUserField::Sex};
    }
    return {};
}

} // namespace tavlo

namespace tavlo {

void TUserManager::InitializeMember(TMember& member) {
    // The folder first: a failure to make it does not stop the rest.
    EnsureFolder(JoinPath(StoredPathToNative(services_.data.GetDataRoot()), member.MemberNo));

    TTransactionGuard transaction(services_.factory.Database());
    if (!member.IsAttached()) {
        member.SetFactory(&services_.factory);
    }
    // The book's contact and group counts are set by hand below as the contact and groups are
    // saved, then written by one book Save.
    auto book = services_.addressBook.CreateDefaultAddressBook(member.ECO_ID);

    TContact self;
    self.SetFactory(&services_.factory);
    self.Owner = member.ECO_ID;
    self.AddressBook = book->ECO_ID;
    self.FirstName = member.DisplayName;
    self.Save();

    // The self contact gets its ECO_ID from its Save, which must happen before the member can
    // point to it.
    member.SelfContact = self.ECO_ID;
    member.Save();
    book->ContactCount = 1;

    TContactEmail email;
    email.SetFactory(&services_.factory);
    email.Contact = self.ECO_ID;
    email.Address = member.Email;
    email.DisplayAs = member.DisplayName;
    email.DisplayOrder = 1;
    email.EmailType = QStringLiteral("W");
    email.IsDisplay = true;
    email.IsPrimary = true;
    email.Save();

    for (const char* title : {QT_TRANSLATE_NOOP("TUserManager", "Classmates"),
                              QT_TRANSLATE_NOOP("TUserManager", "Friends"),
                              QT_TRANSLATE_NOOP("TUserManager", "Family")}) {
        TContactGroup group;
        group.SetFactory(&services_.factory);
        group.AddressBook = book->ECO_ID;
        group.Owner = member.ECO_ID;
        group.Title = QCoreApplication::translate("TUserManager", title);
        group.Save();
    }
    // Matches the three groups saved in the loop above.
    book->GroupCount = 3;
    book->Save();

    services_.categories.CreateMemberCategories(member.ECO_ID);
    services_.blogs.CreateDefaultAccount(member.ECO_ID);
    transaction.Commit();
}

std::unique_ptr<TMember> TUserManager::CreateMember(const TNewUserInput& input, TUserCheck* check) {
    TUserCheck result = CheckNewUser(input);
    const auto report = [check](const TUserCheck& value) {
        if (check != nullptr) {
            *check = value;
        }
    };
    // The hash takes a while: made before the write lock is taken.
    const QString verifier =
        result.Ok() ? TMemberVerifiers::MakeVerifier(input.password) : QString();
    TTransactionGuard transaction(services_.factory.Database());
    // A taken name is told right after an empty one, before the other fields.
    if (result.Ok() || result.field != TUserField::Name) {
        // Runs when the fields passed or the first problem was in a later field, so a taken name
        // replaces an e-mail or password message. An empty name is not checked again.
        const TUserCheck name = CheckMemberName(input.name);
        if (!name.Ok()) {
            result = name;
        }
    }
    report(result);
    if (!result.Ok()) {
        return nullptr;
    }
    auto member = std::make_unique<TMember>();
    member->SetFactory(&services_.factory);
    member->MemberNo = services_.nextMemberNo();
    member->DisplayName = input.name;
    member->Email = input.email.trimmed();
    // PasswordDigest trims the text itself, so the digest covers the same text the verifier was
    // made from.
    member->MemberPwd = PasswordDigest(input.password);
    member->Status = QStringLiteral("N");
    // Only "male" maps to "M". CheckNewUser let through only male or female, so the rest is "F".
    member->Gender = input.sex.trimmed().toLower() == QLatin1String("male") ? QStringLiteral("M")
                                                                            : QStringLiteral("F");
    member->Save();
    TMemberVerifiers(services_.factory.Database())
        .Store(member->ECO_ID, verifier, member->MemberPwd);
    // Runs after the verifier is stored, still inside this transaction, and sets up the folder,
    // contact, address book, groups, categories and blog account.
    InitializeMember(*member);
    transaction.Commit();
    return member;
}

} // namespace tavlo
