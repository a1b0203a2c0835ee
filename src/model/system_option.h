/*
 * Declares the site-wide option record, whose members mirror the SystemOption columns, and the
 * persister that reads and writes them.
 */
#pragma once

#include "table_persist.h"

namespace tavlo {

// Site-wide values; the desktop uses only the next member number.
class TSystemOption : public TTavloObject {
public:
    QString STYLEPATH;
    // Held as text and written back unchanged, so any numbering arithmetic happens outside this
    // record.
    QString NEXTMEMBERNO;
    QString ABOUTUS;
    QString PRIVACY;
    QString TERMS;
    QString CONTACTUS;
    QString SITETITLE;
    QString SITEKEYWORDS;
    QString SITEDESCRIPTION;
    QString SITEURL;
    QString COPYRIGHT;
    QString SITENAME;
    qint64 LISTDISPLAYMODE = 0;
    bool SHOWAD = false;
    bool INVITEUSER = false;

protected:
    std::unique_ptr<TSqlitePersist> CreatePersister(TSqliteDMConnect* connection) const override;
};

class TSystemOptionPersist : public TPersist<TSystemOption> {
public:
    explicit TSystemOptionPersist(TSqliteDMConnect* connection);
};

} // namespace tavlo
