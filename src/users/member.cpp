/*
 * Binds TMember to the Member table. The member creates its own persister, and TMemberPersist maps
 * each column to a field by kind: text, reference, integer or one-only flag. Each loaded row then
 * passes through AfterLoad, which cuts the status to its first character.
 */
#include "member.h"

namespace tavlo {

// Each call makes a new persister on the given connection and hands ownership to the caller.
std::unique_ptr<TSqlitePersist> TMember::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TMemberPersist>(connection);
}

// Every column is read back, also those the desktop never sets itself: a
// member saved after an edit keeps its own contact, server and the values
// another program stored.
TMemberPersist::TMemberPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("Member"),
               {
                   Col<TMember>::Text("STATUS", &TMember::Status),
                   Col<TMember>::Text("MEMBERNO", &TMember::MemberNo),
                   Col<TMember>::Text("MEMBERPWD", &TMember::MemberPwd),
                   Col<TMember>::Ref("SELFCONTACT", &TMember::SelfContact),
                   Col<TMember>::Text("HEADLINE", &TMember::Headline),
                   Col<TMember>::Text("MEMBERTYPE", &TMember::MemberType),
                   Col<TMember>::Ref("DEFAULTIMAGE", &TMember::DefaultImage),
                   Col<TMember>::Ref("TAVLOSERVER", &TMember::TavloServer),
                   Col<TMember>::Text("EMAIL", &TMember::Email),
                   Col<TMember>::Text("SELFINTRO", &TMember::SelfIntro),
                   Col<TMember>::Text("DISPLAYNAME", &TMember::DisplayName),
                   Col<TMember>::Text("GENDER", &TMember::Gender),
                   Col<TMember>::Ref("PROVINCE", &TMember::Province),
                   Col<TMember>::Text("BIRTHDAY", &TMember::BirthdayText),
                   Col<TMember>::Ref("BUSINESSFIELD", &TMember::BusinessField),
                   Col<TMember>::Text("LASTLOGIN", &TMember::LastLoginText),
                   Col<TMember>::Ref("OCCUPATION", &TMember::Occupation),
                   Col<TMember>::Ref("COUNTRY", &TMember::Country),
                   Col<TMember>::Ref("CITY", &TMember::City),
                   Col<TMember>::Int("VIEWCOUNT", &TMember::ViewCount),
                   Col<TMember>::Text("EXPIRETIME", &TMember::ExpireTimeText),
                   Col<TMember>::FlagOneOnly("ISACTIVE", &TMember::IsActive),
                   Col<TMember>::FlagOneOnly("ISFEATURED", &TMember::IsFeatured),
                   Col<TMember>::Ref("DEFAULTAUDIO", &TMember::DefaultAudio),
               }) {}

// Runs after the columns are copied into the member, so a stored "NA" becomes "N" and an empty
// status stays empty.
void TMemberPersist::AfterLoad(TMember& member, const TAbstractCustomDataset&) {
    // The status is one character.
    member.Status = member.Status.left(1);
}

} // namespace tavlo
