#pragma once

#include <QByteArray>
#include <QUrl>

namespace tavlo {

class TBlogServiceAccount;
class TBlogServiceManager;
class TNetworkAbort;
class TPersistFactory;

// The member's own site lists its categories at a fixed path of the blog's
// host: "http://" + host (and port) + "/dataapi/category.aspx?type=site&a=list".
// An empty address when the blog address names no host.
QUrl SiteCategoriesUrl(const TBlogServiceAccount& account);

// POSTs an empty body to the address (through the program's proxy) and
// returns the answer. Raises ETavloError when the request fails, answers
// with an error status or takes longer than timeoutMs.
QByteArray FetchSiteCategories(const QUrl& url, int timeoutMs = 30000);

// Stores the categories of an answer that is a JSON array of objects with
// "eco_id", "uid", "title", "description" and "parent_eco_id": each is found
// by its uid and updated, or made with the site's ids, under the account's
// host row (made when missing), marked as the member's site's. All or
// nothing, in one transaction. Returns how many were stored; -1, storing
// nothing, when the answer is not a JSON array. Elements without a uid are
// passed over.
int StoreSiteCategories(TPersistFactory& factory, TBlogServiceManager& blogs,
                        TBlogServiceAccount& account, const QByteArray& answer);

} // namespace tavlo
