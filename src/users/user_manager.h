#pragma once

#include "member.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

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

    // The stored form of a password (see the .cpp for the exact rule). Still
    // written for other copies of the database; it opens nobody on its own
    // once the member has a verifier.
    static QString PasswordDigest(const QString& password);
    // Whether the typed password matches the stored digest, or the
    // lower-cased password that older rows store. The weak rule alone.
    static bool MatchesStoredDigest(const TMember& member, const QString& typed);
    // Whether the typed password opens the member. A member with a verifier is
    // judged by it alone; one without (or whose digest was changed by another
    // copy of the program) by the digest, and then gets a verifier of the
    // password that opened it. The built-in demo member needs none.
    bool VerifyPassword(const TMember& member, const QString& typed);
    // Whether the member has a verifier made beside its current digest.
    bool HasVerifier(const TMember& member);

    // The built-in demo member, known by its id: the only member without a password.
    static QString DemoMemberId();
    static bool IsPasswordFree(const TMember& member);
    // The display name of the demo member; no other member may take it.
    static QString DemoUserName();

    // A member name as compared for sameness: letter case and blanks ignored.
    static QString NameKey(const QString& name);
    // Whether a member may take the name: not another member's (letter case
    // and blanks aside), not the demo member's. exceptMemberId: the member
    // being renamed.
    TUserCheck CheckMemberName(const QString& name, const QString& exceptMemberId = {});

    // Renames the member and, when given, sets its password (digest and
    // verifier), saved in one transaction. A name taken by another member is
    // refused with the message; the member's own name may stay as it is.
    TUserCheck UpdateMember(TMember& member, const QString& name,
                            const std::optional<QString>& password = std::nullopt);

private:
    TUserManagerServices services_;
    TObjectList<TMember> members_;
};

} // namespace tavlo
