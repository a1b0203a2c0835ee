#pragma once

#include "member.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavlo {

class AdbManager;
class TBlogServiceManager;
class TMicroManager;
class TOleDataManager;
class TPersistFactory;
class TSqliteDMConnect;
class TSubjectCategoryManager;

// What the user manager works through: the managers that make a member's
// starter data, and where the next member number comes from.
struct TUserManagerServices {
    TPersistFactory& factory;
    TOleDataManager& data;
    TMicroManager& content;
    AdbManager& addressBook;
    TSubjectCategoryManager& categories;
    TBlogServiceManager& blogs;
    std::function<QString()> nextMemberNo;
};

// The next member number, counted up in the first system option row in one
// transaction, so that two programs on one database never hand out the same
// number. Without a row: the current member's number plus one.
QString NextMemberNumber(TSqliteDMConnect& connection, const QString& currentMemberNo);

// What the new-user form asks for.
struct TNewUserInput {
    QString name;
    QString email;
    QString password;
    QString confirmation;
    QString sex; // "male" or "female"; empty when none was chosen
};

// The field a failed check concerns, so that a screen can put the focus there.
enum class TUserField { None, Name, Email, Password, Confirmation, Sex, OldPassword };

struct TUserCheck {
    QString message; // empty when the input is fine
    TUserField field = TUserField::None;
    bool Ok() const { return message.isEmpty(); }
};

// The criteria of FindMember; a blank text takes no part.
struct TMemberFindCriteria {
    QString ecoId{};
    QString uniqueId{};
    QString displayName{};
    QString email{};
};

// Lists, finds, creates, initialises and deletes members.
class TUserManager {
public:
    explicit TUserManager(TUserManagerServices services)
        : services_(std::move(services)) {}

    // Every member in table order, attached; none when there are none. Kept
    // as the manager's member list until the next call.
    const TObjectList<TMember>& LoadMembers();
    const TObjectList<TMember>& Members() const noexcept { return members_; }

    // The first member matching the criteria (no criteria: the first member).
    std::unique_ptr<TMember> FindMember(const TMemberFindCriteria& criteria);
    std::unique_ptr<TMember> FindMemberById(const QString& ecoId);

    // The member's folder and starter data: address book, own contact and
    // e-mail, three groups, categories, the first blog account.
    void InitializeMember(TMember& member);

    // Deletes the member's row only; its data and folder stay.
    void DeleteMember(TMember& member);

    // Every member gets its root item "Activities".
    void EnsureAllActivitiesRoots();

    // The checks of the new-user form, in order; the first failure is returned.
    static TUserCheck CheckNewUser(const TNewUserInput& input);

    // Creates a member as the new-user form's OK does: checks, next member
    // number, digest, save and InitializeMember, in one transaction. A failed
    // check returns none with the message in *check.
    std::unique_ptr<TMember> CreateMember(const TNewUserInput& input, TUserCheck* check);

    // The stored form of a password (see the .cpp for the exact rule).
    static QString PasswordDigest(const QString& password);
    // Whether the typed password opens the member: its digest, or the
    // lower-cased password that older rows store.
    static bool CheckPassword(const TMember& member, const QString& typed);
    // The display name of the member who logs in without a password.
    static QString DemoUserName();

private:
    TUserManagerServices services_;
    TObjectList<TMember> members_;
};

} // namespace tavlo
