#pragma once

#include <QList>
#include <QString>

#include <optional>

class QUrl;

namespace tavlo {

class TNetworkAbort;

// One <link> element of a page, attributes as found (entities decoded).
struct TLinkTag {
    QString Type;
    QString Rel;
    QString Title;
    QString Href;
};

// One <meta> element: Name is the name attribute, else http-equiv.
struct TMetaTag {
    QString Name;
    QString Content;
};

// One <api> element of an RSD document.
struct TRsdBlogApi {
    QString Name;
    QString ApiLink;
    bool Preferred = false;
    QString BlogId;
};

// The service an RSD document describes; Apis in document order.
struct TRsdBlogService {
    QString HomePageLink;
    QList<TRsdBlogApi> Apis;
    QString EngineName;
    QString EngineLink;
};

// What discovery learned about a blog; every text "" when unknown.
struct TBlogDiscoveryInfo {
    QString Title;      // the page title
    QString HomeUrl;    // the normalised home address
    QString ClientType; // client-type code, e.g. "metaweblog", "wordpress22"
    QString ApiLink;    // the XML-RPC endpoint
    QString FavIconUrl;
    QString EngineName; // display name of the blog engine
    QString UserId;     // the owner's name on a hosted service
};

// Reads a blog's home page (and its RSD document) and works out the blog
// engine, the client type and the XML-RPC endpoint. Fetches block in a local
// event loop (user input excluded) for at most Timeout() each; only http and
// https addresses are fetched, at most kMaxFetchBytes of each.
class TBlogDiscovery {
public:
    static constexpr int kDefaultTimeoutMs = 5000;
    static constexpr qsizetype kMaxFetchBytes = 5 * 1024 * 1024;

    TBlogDiscovery() = default;
    virtual ~TBlogDiscovery() = default;
    TBlogDiscovery(const TBlogDiscovery&) = delete;
    TBlogDiscovery& operator=(const TBlogDiscovery&) = delete;

    // Fetches the page at homeUrl ("http://" assumed when it names no scheme)
    // and reads its base, title, link and meta elements; with readRsd also
    // the RSD document. False when the address is blank, the fetch failed or
    // the page is blank.
    bool Discover(const QString& homeUrl, bool readRsd);

    // The result of the last Discover: only HomeUrl when the page could not
    // be read, nothing at all without an address. Reads the RSD document
    // when Discover did not.
    TBlogDiscoveryInfo Detect();

    // Upper bound of each fetch, in milliseconds; below 1 means the default.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    int Timeout() const { return timeoutMs_; }
    // Once abort is triggered (from any thread) the fetch in progress ends
    // and later ones fetch nothing.
    void SetAbort(TNetworkAbort* abort) { abort_ = abort; }

    // State of the last Discover.
    const QString& HomeUrl() const { return homeUrl_; }
    const QString& PageText() const { return pageText_; }
    const QString& BaseUrl() const { return baseUrl_; }
    const QString& PageTitle() const { return title_; }
    const QList<TLinkTag>& LinkTags() const { return linkTags_; }
    const QList<TMetaTag>& MetaTags() const { return metaTags_; }
    // Link targets made absolute against the base (the page itself when the
    // page has none); "" for a blank link or one that names nothing to fetch.
    QString ResolveLink(const QString& link) const;
    QString FavIconUrl() const;
    // The RSD service the page links to, fetched at most once per Discover;
    // null when there is none.
    const TRsdBlogService* RsdService();

    // Whether an RSD API name is one the program can talk to (any case).
    static bool IsAcceptedApi(const QString& apiName);
    // Client-type code of an RSD API name (any case); "" for unknown names.
    static QString ClientTypeOfApi(const QString& apiName);
    // The preferred API, or the first accepted one when the preferred one is
    // unknown; none when no API is preferred.
    static std::optional<TRsdBlogApi> ChooseApi(const TRsdBlogService& service);
    // The value of a double-quoted attribute in an element's text ("" when
    // absent), entities decoded.
    static QString ReadAttribute(const QString& element, const QString& attribute);
    // Named (amp, apos, quot, lt, gt, nbsp) and numeric character references
    // decoded in one pass; anything else is kept as written.
    static QString DecodeEntities(const QString& text);

protected:
    // One HTTP GET (see the class comment); "" on any failure. Virtual so
    // that tests can serve other hosts' addresses from a local server.
    virtual QString Fetch(const QUrl& url);

private:
    void Reset();
    void ReadBase();
    void ReadTitle();
    void ReadLinkTags();
    void ReadMetaTags();
    QList<TMetaTag> EngineHints() const;
    void DetectFromRsd(const TRsdBlogService& service, const QList<TMetaTag>& hints,
                       TBlogDiscoveryInfo& info) const;
    void DetectFromHints(const QList<TMetaTag>& hints, TBlogDiscoveryInfo& info) const;
    void CorrectFromPage(TBlogDiscoveryInfo& info) const;
    QString PageFolderWith(const QString& path) const;

    int timeoutMs_ = kDefaultTimeoutMs;
    TNetworkAbort* abort_ = nullptr;
    QString homeUrl_;
    QString pageText_;
    QString baseUrl_;
    QString title_;
    QList<TLinkTag> linkTags_;
    QList<TMetaTag> metaTags_;
    std::optional<TRsdBlogService> rsd_;
    bool rsdRead_ = false;
};

} // namespace tavlo
