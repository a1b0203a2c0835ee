#pragma once

#include "model/table_persist.h"

namespace tavlo {

// A local user of the desktop.
class TMember : public TTavloObject {
public:
    QString Status; // one character; "N" for a member made by the new-user wizard
    QString MemberNo;
    QString MemberPwd; // the password digest (or, in old rows, the lower-cased password)
    QString SelfContact;
    QString Headline;
    QString MemberType;
    QString DefaultImage;
    QString TavloServer;
    QString Email;
    QString SelfIntro;
    QString DisplayName;
    QString Gender; // "M" or "F"
    QString Province;
    QString BusinessField;
    QString Occupation;
    QString Country;
    QString City;
    qint64 ViewCount = 0;
    bool IsActive = false;
    bool IsFeatured = false;
    QString DefaultAudio;

    // Dates kept in the system's local format. They are carried as stored,
    // so that saving a member never rewrites a value it did not change.
    QString BirthdayText;
    QString LastLoginText;
    QString ExpireTimeText;
    void SetBirthday(const QDateTime& value) { BirthdayText = FormatLocalDateTime(value); }
    void SetLastLogin(const QDateTime& value) { LastLoginText = FormatLocalDateTime(value); }

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TMemberPersist : public TPersist<TMember> {
public:
    explicit TMemberPersist(TSqliteDMConnect* connection);

protected:
    void AfterLoad(TMember& member, const TAbstractCustomDataset& row) override;
};

} // namespace tavlo
