#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

namespace tavlo {

class TBlogServiceAccount;
class TBlogServiceManager;
class TNetworkAbort;
class TPersistFactory;

// Which interface a blog speaks beyond posting, by its service type:
// WordPress has its own calls, the MetaWeblog family (MetaWeblog, Movable
// Type) the common ones; others (the program's own site) neither.
enum class TBlogApiFamily { MetaWeblog, WordPress, Other };
TBlogApiFamily ApiFamilyOfType(const QString& typeCode);
// By the account's service type (resolved on load).
TBlogApiFamily ApiFamilyOf(const TBlogServiceAccount& account);

// What the blog said to the account's login.
struct TBlogAccountCheck {
    bool accepted = false;
    QString message;           // why not, in the user's words; "" when accepted
    bool loginRefused = false; // the blog answered and refused the user name or password
    QString blogId;            // the blog of the account's address, else the first one listed
    QString blogName;
};

// Asks the blog at the account's endpoint for the account's blogs with one
// call: "wp.getUsersBlogs" for WordPress, "blogger.getUsersBlogs" for every
// other type. A refused login, an address where nothing listens or that
// does not speak XML-RPC give accepted = false and the reason; never raises
// but for ECancelled.
TBlogAccountCheck CheckBlogAccount(const TBlogServiceAccount& account, TBlogApiFamily family,
                                   TNetworkAbort* abort = nullptr, int timeoutMs = 30000);

// One category as a blog lists it.
struct TBlogCategory {
    QString id;
    QString parentId; // "" (or "0") at the top
    QString title;
    QString description;
};

// The categories of the account's blog: "wp.getTerms" (taxonomy
// "category") for WordPress, "metaWeblog.getCategories" for the MetaWeblog
// family, after finding the blog id. Raises ETavloError, in the user's
// words, when the blog refuses or cannot be reached.
std::vector<TBlogCategory> FetchBlogCategories(const TBlogServiceAccount& account,
                                               TBlogApiFamily family, int timeoutMs = 30000);

// Stores the blog's categories under the account's host row (made when
// missing) as the site's categories are stored; their ids are made from the
// host and the blog's category id, so that a second run updates the same
// rows. One transaction. Returns how many were stored.
int StoreBlogCategories(TPersistFactory& factory, TBlogServiceManager& blogs,
                        TBlogServiceAccount& account, const std::vector<TBlogCategory>& list);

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
