#pragma once

namespace tavlo {

class ISecretStore;
class TSQLiteDatabase;

// Moves the blog passwords still kept in clear in the database into the
// store, leaving their column empty; the template account's stays. Each
// password is in the store before its column is emptied, so a failure half
// way loses none. Returns how many were moved.
int MoveBlogPasswordsToStore(TSQLiteDatabase& db, ISecretStore& store);

} // namespace tavlo
