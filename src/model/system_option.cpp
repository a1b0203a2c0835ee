/*
 * Maps the single site-wide option row to the SystemOption table through a column list that drives
 * both its writes and its reads.
 */
#include "system_option.h"

namespace tavlo {

std::unique_ptr<TSqlitePersist> TSystemOption::CreatePersister(TSqliteDMConnect* connection) const {
    return std::make_unique<TSystemOptionPersist>(connection);
}

// ETAG is NotMaintained, so every value list built here carries "" for it and it is never read.
// Every other column is read back, so a save writes back what was loaded. The one change is to the
// two flags: they read true for any integer above 0 and are written as "1", so a stored 2 becomes
// 1.
TSystemOptionPersist::TSystemOptionPersist(TSqliteDMConnect* connection)
    : TPersist(connection, QStringLiteral("SystemOption"),
               {
                   Col<TSystemOption>::NotMaintained("ETAG"),
                   Col<TSystemOption>::Text("STYLEPATH", &TSystemOption::STYLEPATH),
                   Col<TSystemOption>::Text("NEXTMEMBERNO", &TSystemOption::NEXTMEMBERNO),
                   Col<TSystemOption>::Text("ABOUTUS", &TSystemOption::ABOUTUS),
                   Col<TSystemOption>::Text("PRIVACY", &TSystemOption::PRIVACY),
                   Col<TSystemOption>::Text("TERMS", &TSystemOption::TERMS),
                   Col<TSystemOption>::Text("CONTACTUS", &TSystemOption::CONTACTUS),
                   Col<TSystemOption>::Text("SITETITLE", &TSystemOption::SITETITLE),
                   Col<TSystemOption>::Text("SITEKEYWORDS", &TSystemOption::SITEKEYWORDS),
                   Col<TSystemOption>::Text("SITEDESCRIPTION", &TSystemOption::SITEDESCRIPTION),
                   Col<TSystemOption>::Text("SITEURL", &TSystemOption::SITEURL),
                   Col<TSystemOption>::Text("COPYRIGHT", &TSystemOption::COPYRIGHT),
                   Col<TSystemOption>::Text("SITENAME", &TSystemOption::SITENAME),
                   Col<TSystemOption>::Int("LISTDISPLAYMODE", &TSystemOption::LISTDISPLAYMODE),
                   Col<TSystemOption>::Flag("SHOWAD", &TSystemOption::SHOWAD),
                   // Read back too, so that saving the next member number does
                   // not clear a value the web site set.
                   Col<TSystemOption>::Flag("INVITEUSER", &TSystemOption::INVITEUSER),
               }) {}

} // namespace tavlo
