/*
 * Finds out which blog engine serves a typed home address and where its posting interface lives.
 * Discover fetches the page once, decodes and flattens it, then fills the shared state in order:
 * base address, title, link tags, meta tags and, on request, the RSD document named by a link tag,
 * which is fetched and parsed at most once per discovery. Detect reads only that state: an RSD
 * service leads to DetectFromRsd, otherwise generator-like meta tags lead to DetectFromHints, and
 * CorrectFromPage may then override either from credits and style sheets in the page text.
 * Discover must run before Detect, FavIconUrl or ResolveLink can give anything.
 */
#include "blog/blog_discovery.h"

#include "blog/xmlrpc_client.h"
#include "core/network_proxy.h"
#include "core/urls.h"

#include <QEventLoop>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <initializer_list>

namespace tavlo {
namespace {

constexpr auto kCaseless = QRegularExpression::CaseInsensitiveOption;
constexpr auto kMultiline = QRegularExpression::MultilineOption;

// Passed to Qt as the redirect limit; a longer chain ends in a reply error, which FetchText turns
// into "".
constexpr int kMaxRedirects = 10;
// Caps Qt's own buffer for the reply, so data arrives through readyRead in pieces and the byte
// bound in FetchText can stop the download early.
constexpr qint64 kReadBufferBytes = 256 * 1024;
// A page has a few dozen of these; a hostile one must not make millions.
constexpr qsizetype kMaxTags = 10000;

// Domains of the engines and hosted services.
const QString kTypePadDomain = QStringLiteral("typepad.com");
const QString kBloggerDomain = QStringLiteral("blogger.com");
const QString kWordPressProjectDomain = QStringLiteral("wordpress.org");
const QString kWordPressHostDomain = QStringLiteral("wordpress.com");
const QString kMovableTypeProjectDomain = QStringLiteral("movabletype.org");
const QString kMovableTypeProductDomain = QStringLiteral("movabletype.com");
const QString kMovableTypeVendorDomain = QStringLiteral("sixapart.com");
const QString kBlogwareDomain = QStringLiteral("blogware.com");
const QString kNucleusDomain = QStringLiteral("nucleuscms.org");
const QString kDrupalDomain = QStringLiteral("drupal.org");
const QString kLifeTypeDomain = QStringLiteral("lifetype.net");
const QString kSquareSpaceDomain = QStringLiteral("squarespace.com");
const QString kXarayaDomain = QStringLiteral("xaraya.com");

// Case-insensitive equality of whole texts, used for API, engine and meta names.
bool SameText(const QString& text, const QString& other) {
    return text.compare(other, Qt::CaseInsensitive) == 0;
}

// Also true for an empty text, so a failed fetch, which gives "", counts as nothing read.
bool IsBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// a + "/" + b with exactly one slash between them.
QString JoinWithSlash(const QString& a, const QString& b) {
    qsizetype end = a.size();
    while (end > 0 && a.at(end - 1) == QLatin1Char('/')) {
        --end;
    }
    qsizetype start = 0;
    while (start < b.size() && b.at(start) == QLatin1Char('/')) {
        ++start;
    }
    return a.left(end) + QLatin1Char('/') + b.mid(start);
}

// Only http and https with a host name pass; FetchText checks this before any request is made.
bool IsWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The typed address as a URL; a bare "example.com/blog" means http.
QUrl AddressUrl(const QString& address) {
    if (address.contains(QLatin1String("://"))) {
        return QUrl(address, QUrl::TolerantMode);
    }
    return QUrl(QLatin1String("http://") + address, QUrl::TolerantMode);
}

QString NormalisedAddress(QUrl url, const QString& address) {
    if (!url.isValid() || url.host().isEmpty()) {
        return address;
    }
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") && url.port() == 80) ||
        (scheme == QLatin1String("https") && url.port() == 443)) {
        url.setPort(-1);
    }
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// --- Fetching ----------------------------------------------------------------

QByteArray CharsetOf(const QByteArray& contentType) {
    // Example: 'text/html; charset="ISO-8859-1"' gives "ISO-8859-1"; a type without a charset
    // parameter gives "".
    static const QRegularExpression kCharset(QStringLiteral("charset\\s*=\\s*[\"']?([^\"';\\s]+)"),
                                             kCaseless);
    return kCharset.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
}

// The charset a document declares near its start (meta element or XML declaration).
QByteArray DeclaredCharset(const QByteArray& body) {
    static const QRegularExpression kMeta(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"), kCaseless);
    static const QRegularExpression kXml(
        QStringLiteral("<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9_.:-]+)"), kCaseless);
    // Only the first 4096 bytes are searched, read as Latin-1 so that any ASCII-compatible
    // encoding shows its declaration; the meta element wins over the XML declaration.
    const QString head = QString::fromLatin1(body.left(4096));
    QByteArray name = kMeta.match(head).captured(1).toLatin1();
    if (name.isEmpty()) {
        name = kXml.match(head).captured(1).toLatin1();
    }
    // Bytes that can be read as ASCII to find the declaration are not UTF-16.
    if (name.toLower().startsWith("utf-16") || name.toLower().startsWith("utf-32")) {
        name = "UTF-8";
    }
    return name;
}

// A byte-order mark wins, then the HTTP charset, then the document's own
// declaration; UTF-8 when none is given or the name is unknown.
QString DecodeBody(const QByteArray& body, const QByteArray& contentType) {
    QByteArray name;
    if (body.startsWith("\xEF\xBB\xBF")) {
        name = "UTF-8";
    } else if (body.startsWith("\xFF\xFE")) {
        name = "UTF-16LE";
    } else if (body.startsWith("\xFE\xFF")) {
        name = "UTF-16BE";
    } else {
        name = CharsetOf(contentType);
        if (name.isEmpty()) {
            name = DeclaredCharset(body);
        }
    }
    // An empty name, or one QStringDecoder does not know, falls back to UTF-8, so decoding always
    // yields text.
    QStringDecoder decoder(name.isEmpty() ? "UTF-8" : name.constData());
    if (!decoder.isValid()) {
        decoder = QStringDecoder(QStringDecoder::Utf8);
    }
    QString text = decoder.decode(body);
    // The decoder can leave the byte-order mark as a leading U+FEFF; dropping it makes the text
    // start with the document itself.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

// GET with redirects through the program's proxy, keeping at most kMaxFetchBytes and taking
// at most timeoutMs. A larger body is cut at the bound; a failure, an HTTP
// error status or the deadline give "". Qt decodes gzip on the way, so the
// bound applies to what the page really is.
QString FetchText(const QUrl& url, int timeoutMs, TNetworkAbort* abort) {
    // An address that is no web URL, or an abort already raised, gives "" without any network use.
    if (!IsWebUrl(url) || (abort != nullptr && abort->Aborted())) {
        return {};
    }
    // One manager per call; it and its reply live only until this function returns.
    QNetworkAccessManager manager;
    manager.setProxy(ProgramProxy());
    QNetworkRequest request(url);
    // Qt follows http and https targets only and refuses https to http. (Its
    // user-verified policy loses the body after two hops in Qt 6.4.)
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("TavloDesktop/" TAVLO_VERSION));
    // All reading goes through take below, never readAll, so the byte bound always holds.
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);

    QByteArray body;
    bool cut = false;
    bool late = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);

    // Reads only what still fits under kMaxFetchBytes. The reply is aborted and marked cut only
    // when the body is full and more data is waiting or may still come; a finished body of exactly
    // the bound stays whole and uncut. The guard on cut keeps later calls from reading an aborted
    // reply.
    const auto take = [&] {
        if (cut) {
            return;
        }
        body += reply->read(TBlogDiscovery::kMaxFetchBytes - body.size());
        if (body.size() >= TBlogDiscovery::kMaxFetchBytes &&
            (reply->bytesAvailable() > 0 || !reply->isFinished())) {
            cut = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    // Only the last response of a redirect chain makes the page.
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&] { body.clear(); });
    // abort() also makes the reply emit finished, so a cut ends the loop the same way a complete
    // download does.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The deadline wins over data: once it fires, whatever was read is thrown away and "" is
    // returned.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        reply->abort();
        loop.quit();
    });

    // A zero or negative timeout means the class default.
    deadline.start(timeoutMs > 0 ? timeoutMs : TBlogDiscovery::kDefaultTimeoutMs);
    if (abort != nullptr) {
        // Lets the caller's abort object reach this reply while the loop runs; it is detached
        // before the reply goes away with the manager.
        abort->Attach(reply);
    }
    // The loop runs only while the reply is still working; a reply already finished needs no
    // waiting.
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (abort != nullptr) {
        abort->Detach();
    }
    deadline.stop();
    if (late) {
        return {};
    }
    // A last read picks up bytes that came with finished and were not taken by a readyRead call.
    take();
    // A cut reply carries the error that abort() sets, so that error is ignored and the bounded
    // body kept; any other error, an HTTP error status included, gives "".
    if (!cut && reply->error() != QNetworkReply::NoError) {
        return {};
    }
    return DecodeBody(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
}

// The patterns expect text without CR, LF and TAB.
QString Flattened(QString text) {
    // Characters are dropped, not replaced by spaces: "a\nb" becomes "ab", so words split only by
    // a line break run together.
    text.removeIf([](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
    });
    return text;
}

// --- Patterns ----------------------------------------------------------------

QRegularExpression AttributePatternFor(const QString& attribute) {
    // The greedy leading ".*" makes the match take the last place the name is followed by '=' in
    // the element, and only a double-quoted value is read; a single-quoted or bare value gives "".
    // Example: reading "rel" from '<link rel="a" title="b">' gives "a".
    return QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(attribute) +
                                  QStringLiteral("\\s*=\\s*\"(.*?)\""),
                              kCaseless | kMultiline);
}

// The attribute patterns are compiled once; the key is the lower-cased name.
const QHash<QString, QRegularExpression>& KnownAttributePatterns() {
    // Built on first use and shared for the program's life; keys are lower case, so asking for
    // "APILINK" finds the "apiLink" pattern too.
    static const QHash<QString, QRegularExpression> patterns = [] {
        QHash<QString, QRegularExpression> result;
        for (const char* name : {"href", "rel", "type", "title", "name", "http-equiv", "content",
                                 "preferred", "apiLink", "blogId"}) {
            const QString attribute = QString::fromLatin1(name);
            result.insert(attribute.toLower(), AttributePatternFor(attribute));
        }
        return result;
    }();
    return patterns;
}

// First group of "<open>(.*?)<close>" in linear time: the lazy group ends at
// the first closing tag after the first opening tag, and when no closing tag
// follows that one, none follows a later opening tag either. Trying the whole
// pattern at every opening tag instead costs quadratic time on a hostile page.
QString FirstEnclosed(const QString& text, const QRegularExpression& open,
                      const QRegularExpression& close) {
    const QRegularExpressionMatch opening = open.match(text);
    if (!opening.hasMatch()) {
        return {};
    }
    const QRegularExpressionMatch closing = close.match(text, opening.capturedEnd());
    if (!closing.hasMatch()) {
        return {};
    }
    return text.mid(opening.capturedEnd(), closing.capturedStart() - opening.capturedEnd());
}

// Whether "P1.*P2.*P3" matches, in linear time. P1 and P2 must be literal-like
// (no match of P1 can start inside another), so the earliest P1, then the
// earliest P2 after it, leave the most room for P3. The two greedy ".*" of the
// whole pattern backtrack quadratically and hit PCRE's match limit on a large
// page, which reads as "no match" even where there is one.
bool MatchesInSequence(const QString& text, const QRegularExpression& first,
                       const QRegularExpression& second, const QRegularExpression& third) {
    const QRegularExpressionMatch a = first.match(text);
    if (!a.hasMatch()) {
        return false;
    }
    const QRegularExpressionMatch b = second.match(text, a.capturedEnd());
    if (!b.hasMatch()) {
        return false;
    }
    return third.match(text, b.capturedEnd()).hasMatch();
}

// The page patterns below keep their surrounding apostrophes: they are part
// of what is looked for.

// '(\s+href\s*=\s*"http:\/\/.*)(\/themes\/.*\/\w+\.css")(\s*\/?>)'
bool HasThemeStyleSheet(const QString& page) {
    static const QRegularExpression kHref(QStringLiteral("'\\s+href\\s*=\\s*\"http:\\/\\/"),
                                          kCaseless);
    static const QRegularExpression kThemes(QStringLiteral("\\/themes\\/"), kCaseless);
    static const QRegularExpression kSheet(QStringLiteral("\\/\\w+\\.css\"\\s*\\/?>'"), kCaseless);
    return MatchesInSequence(page, kHref, kThemes, kSheet);
}

// '(\s*"http:\/\/.*)(\/textpattern\/css\.php.*")'
bool HasTextpatternStyleSheet(const QString& page) {
    static const QRegularExpression kHref(QStringLiteral("'\\s*\"http:\\/\\/"), kCaseless);
    static const QRegularExpression kSheet(QStringLiteral("\\/textpattern\\/css\\.php"), kCaseless);
    static const QRegularExpression kEnd(QStringLiteral("\"'"), kCaseless);
    return MatchesInSequence(page, kHref, kSheet, kEnd);
}

bool HasDasBlogCredit(const QString& page) {
    static const QRegularExpression kCredit(
        QStringLiteral("'(\\s+newtelligence\\s+dasBlog\\s+\\d+\\.\\d+)'"), kCaseless);
    return kCredit.match(page).hasMatch();
}

bool HasLifeTypeCredit(const QString& page) {
    static const QRegularExpression kCredit(
        QStringLiteral("'Power[ed]?\\s+by\\s+<a\\s+href\\s*=\\s*\"http:\\/\\/") +
            QRegularExpression::escape(QStringLiteral("www.") + kLifeTypeDomain) +
            QStringLiteral("'"),
        kCaseless);
    return kCredit.match(page).hasMatch();
}

bool HasNucleusCredit(const QString& page) {
    static const QRegularExpression kCredit(QStringLiteral("'powered\\s+by\\s+Nucleus'"),
                                            kCaseless);
    return kCredit.match(page).hasMatch();
}

// "http://user.<domain>..." gives "user"; "" when the address is no such one.
QString HostedUserName(const QString& homeUrl, const QString& domain) {
    const QRegularExpression pattern(QStringLiteral("(http://)([\\w_-]+)(") +
                                     QRegularExpression::escape(QLatin1Char('.') + domain) +
                                     QStringLiteral(".*)"));
    const QRegularExpressionMatch match = pattern.match(homeUrl);
    if (!match.hasMatch() || match.capturedStart(1) < 0 || match.capturedStart(2) < 0 ||
        match.capturedStart(3) < 0) {
        return {};
    }
    return match.captured(2);
}

// Case-sensitive substring test against each part in turn.
bool ContainsAny(const QString& text, std::initializer_list<QString> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const QString& part) { return text.contains(part); });
}

// Searches only the contents of the hints, case-insensitively; EngineHints has already filtered
// the tag names.
bool HintContains(const QList<TMetaTag>& hints, const QString& word) {
    return std::any_of(hints.cbegin(), hints.cend(), [&](const TMetaTag& tag) {
        return tag.Content.contains(word, Qt::CaseInsensitive);
    });
}

// WordPress 2.2 or later, from a generator text such as "WordPress 2.5". Only
// the 13th character counts: the minor digit of "WordPress 2.x".
bool IsWordPress22(const QString& content) {
    // Example: "WordPress 2.5" has 13 characters and '5' at index 12, so it counts; "WordPress
    // 2.1" has '1' there and does not; any text shorter than 13 characters never counts.
    const bool candidate =
        content.startsWith(QLatin1String("wordpress 2.")) || content.size() >= 13;
    if (!candidate || content.size() < 13) {
        return false;
    }
    const QChar c = content.at(12).toLower();
    return c >= QLatin1Char('2') && c <= QLatin1Char('9');
}

// Reads an RSD document; none when it is no well-formed document up to the
// end of its rsd element, has none, or names neither engine nor engine link.
std::optional<TRsdBlogService> ParseRsd(const QString& text) {
    // Trimmed, because blank text before the XML declaration makes the reader reject the document.
    QXmlStreamReader xml(text.trimmed());
    TRsdBlogService service;
    bool haveName = false;
    bool haveLink = false;
    bool haveHome = false;
    int rsdDepth = 0; // elements open inside the rsd element, itself included
    bool rsdDone = false;

    // Value of the first attribute whose name matches case-insensitively; "" when there is none.
    const auto attribute = [&](QStringView name) {
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            if (a.name().compare(name, Qt::CaseInsensitive) == 0) {
                return a.value().toString();
            }
        }
        return QString();
    };
    const auto flat = [](const QString& value) { return Flattened(value); };

    // Stops at the rsd element's end, so anything after it, even malformed, is never read. An XML
    // error also ends the loop, because the reader is then at its end, and leaves rsdDone false.
    while (!rsdDone && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            // Only the first rsd element, at any nesting level, opens the count; depth 1 stands
            // for rsd itself.
            if (rsdDepth == 0 && name.compare(u"rsd", Qt::CaseInsensitive) == 0) {
                rsdDepth = 1;
                continue;
            }
            // api elements are matched case-sensitively and collected wherever they stand, each
            // one appended even when its attributes are missing. Preferred holds only for "true"
            // or "yes", in any case.
            if (name == u"api") {
                TRsdBlogApi api;
                api.Name = flat(attribute(u"name"));
                api.ApiLink = flat(attribute(u"apiLink"));
                api.BlogId = flat(attribute(u"blogId"));
                const QString preferred = attribute(u"preferred").toLower();
                api.Preferred =
                    preferred == QLatin1String("true") || preferred == QLatin1String("yes");
                service.Apis.append(api);
            }
            // Inside rsd, only the first engineName, engineLink and homePageLink are read as text;
            // duplicates and all other elements only deepen the count, so that their end tags
            // balance it.
            if (rsdDepth > 0) {
                QString* target = nullptr;
                if (!haveName && name.compare(u"engineName", Qt::CaseInsensitive) == 0) {
                    target = &service.EngineName;
                    haveName = true;
                } else if (!haveLink && name.compare(u"engineLink", Qt::CaseInsensitive) == 0) {
                    target = &service.EngineLink;
                    haveLink = true;
                } else if (!haveHome && name.compare(u"homePageLink", Qt::CaseInsensitive) == 0) {
                    target = &service.HomePageLink;
                    haveHome = true;
                }
                if (target != nullptr) {
                    // Reads up to the element's end: it opens and closes here.
                    *target = flat(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                } else {
                    ++rsdDepth;
                }
            }
        } else if (token == QXmlStreamReader::EndElement && rsdDepth > 0) {
            if (--rsdDepth == 0) {
                rsdDone = true;
            }
        }
    }
    if (!rsdDone) {
        return std::nullopt;
    }
    // A found homePageLink alone is not enough: an engine name or an engine link is required.
    if (service.EngineName.isEmpty() && service.EngineLink.isEmpty()) {
        return std::nullopt;
    }
    return service;
}

} // namespace

// --- Static helpers ----------------------------------------------------------

bool TBlogDiscovery::IsAcceptedApi(const QString& apiName) {
    // Compared case-insensitively. "TavloMetaWeblog" is accepted but has no entry in
    // ClientTypeOfApi, so choosing it yields an empty client type.
    for (const char* accepted :
         {"Atom", "Blogger", "MetaWeblog", "MovableType", "LiveJournal", "TavloMetaWeblog"}) {
        if (SameText(apiName, QString::fromLatin1(accepted))) {
            return true;
        }
    }
    return false;
}

QString TBlogDiscovery::ClientTypeOfApi(const QString& apiName) {
    static const struct {
        const char* api;
        const char* clientType;
    } kTypes[] = {
        {"Atom", "atom03"},
        {"Blogger", "bloggerv1"},
        {"MetaWeblog", "metaweblog"},
        {"MovableType", "movabletype"},
        {"LiveJournal", "livejournal"},
    };
    for (const auto& entry : kTypes) {
        if (SameText(apiName, QString::fromLatin1(entry.api))) {
            return QString::fromLatin1(entry.clientType);
        }
    }
    // "" for any name not in the table.
    return {};
}

// Nothing is chosen unless some API is marked preferred. Then the first preferred one is taken if
// accepted, else the first accepted one in document order. Example: Blogger (accepted) and Custom
// (preferred, not accepted) give Blogger; the same list with no preferred flag gives none.
std::optional<TRsdBlogApi> TBlogDiscovery::ChooseApi(const TRsdBlogService& service) {
    const auto preferred = std::find_if(service.Apis.cbegin(), service.Apis.cend(),
                                        [](const TRsdBlogApi& api) { return api.Preferred; });
    if (preferred == service.Apis.cend()) {
        return std::nullopt;
    }
    if (IsAcceptedApi(preferred->Name)) {
        return *preferred;
    }
    const auto accepted =
        std::find_if(service.Apis.cbegin(), service.Apis.cend(),
                     [](const TRsdBlogApi& api) { return IsAcceptedApi(api.Name); });
    if (accepted == service.Apis.cend()) {
        return std::nullopt;
    }
    return *accepted;
}

// A known name reuses its compiled pattern, while any other name compiles a pattern on each call.
// The value comes back entity-decoded; an absent attribute gives "".
QString TBlogDiscovery::ReadAttribute(const QString& element, const QString& attribute) {
    const auto& known = KnownAttributePatterns();
    const auto it = known.constFind(attribute.toLower());
    const QRegularExpressionMatch match =
        it != known.cend() ? it->match(element) : AttributePatternFor(attribute).match(element);
    return DecodeEntities(match.captured(1));
}

// One pass only, so "&amp;lt;" becomes "&lt;", not "<". Named references are case-sensitive and
// limited to the six in the table.
QString TBlogDiscovery::DecodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    static const QHash<QString, QString> kNamed = {
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("nbsp"), QString(QChar(0xA0))},
    };
    // Longest reference looked at: "&#x10FFFF;" (the ';' within this window).
    constexpr qsizetype kWindow = 10;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            ++i;
            continue;
        }
        // The ';' must lie within kWindow characters after the '&'; a longer run keeps the '&' as
        // written.
        const qsizetype limit = std::min(text.size(), i + 1 + kWindow);
        qsizetype semi = -1;
        for (qsizetype j = i + 1; j < limit; ++j) {
            if (text.at(j) == QLatin1Char(';')) {
                semi = j;
                break;
            }
        }
        QString replacement;
        // "&;" has an empty name and stays literal.
        if (semi > i + 1) {
            const QString name = text.mid(i + 1, semi - i - 1);
            if (name.startsWith(QLatin1Char('#'))) {
                bool ok = false;
                // "&#x41;" and "&#65;" both give "A"; a number that does not parse leaves the
                // reference as written.
                const uint code = (name.size() > 1 && (name.at(1) == QLatin1Char('x') ||
                                                       name.at(1) == QLatin1Char('X')))
                                      ? name.mid(2).toUInt(&ok, 16)
                                      : name.mid(1).toUInt(&ok, 10);
                // Zero, values past U+10FFFF and surrogate codes stay as written.
                const bool valid =
                    ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
                if (valid) {
                    const char32_t ucs4 = code;
                    replacement = QString::fromUcs4(&ucs4, 1);
                }
            } else {
                replacement = kNamed.value(name);
            }
        }
        // An unreplaced '&' is copied alone and scanning goes on at the next character, so the
        // text after it is still searched for references.
        if (replacement.isEmpty()) {
            out += c;
            ++i;
        } else {
            out += replacement;
            i = semi + 1;
        }
    }
    return out;
}

// --- Discover ----------------------------------------------------------------

QString TBlogDiscovery::Fetch(const QUrl& url) {
    // Every fetch shares the timeout and abort object held by this instance.
    return FetchText(url, timeoutMs_, abort_);
}

// Clears every result, so that a failed Discover leaves nothing behind from an earlier address.
void TBlogDiscovery::Reset() {
    homeUrl_.clear();
    pageText_.clear();
    baseUrl_.clear();
    title_.clear();
    linkTags_.clear();
    metaTags_.clear();
    rsd_.reset();
    rsdRead_ = false;
}

// homeUrl_ is kept even when the fetch fails, so Detect can still return the address. The base and
// link tags must be read before RsdService, which resolves an RSD link through both of them.
bool TBlogDiscovery::Discover(const QString& homeUrl, bool readRsd) {
    Reset();
    const QString address = homeUrl.trimmed();
    if (address.isEmpty()) {
        return false;
    }
    const QUrl url = AddressUrl(address);
    homeUrl_ = NormalisedAddress(url, address);

    // A failed fetch and an empty page look the same here: both are blank, and Discover gives
    // false.
    pageText_ = Flattened(Fetch(url));
    if (IsBlank(pageText_)) {
        return false;
    }
    ReadBase();
    ReadTitle();
    ReadLinkTags();
    ReadMetaTags();
    if (readRsd) {
        RsdService();
    }
    return true;
}

void TBlogDiscovery::ReadBase() {
    // Matched case-insensitively; the first base element with a non-empty double-quoted href wins,
    // and later ones are ignored.
    static const QRegularExpression kBase(QStringLiteral("(<base[^<>]*?>)"), kCaseless);
    QRegularExpressionMatchIterator it = kBase.globalMatch(pageText_);
    while (it.hasNext()) {
        const QString href = ReadAttribute(it.next().captured(1), QStringLiteral("href"));
        if (href.isEmpty()) {
            continue;
        }
        QUrl url(href, QUrl::TolerantMode);
        const bool relative = url.isRelative();
        if (relative) {
            // Relative to the page, as a browser reads it.
            url = QUrl(homeUrl_).resolved(url);
        }
        const QString path = url.path();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0 && slash + 1 < path.size()) {
            // A document part: keep its folder only.
            url.setPath(path.left(slash + 1));
            baseUrl_ =
                url.toString(QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::RemoveQuery);
        } else {
            baseUrl_ = relative ? url.toString() : href;
        }
        return;
    }
}

void TBlogDiscovery::ReadTitle() {
    // Case-sensitive: only a lower-case title tag is found. No title gives "".
    static const QRegularExpression kOpen(QStringLiteral("<title[^<>]*?>"));
    static const QRegularExpression kClose(QStringLiteral("</title[^<>]*?>"));
    title_ = DecodeEntities(FirstEnclosed(pageText_, kOpen, kClose)).trimmed();
}

void TBlogDiscovery::ReadLinkTags() {
    // Lower-case link tags only; each one is stored even when all four attributes are empty, up to
    // kMaxTags.
    static const QRegularExpression kLink(QStringLiteral("(<link[^<>]*?>)"));
    QRegularExpressionMatchIterator it = kLink.globalMatch(pageText_);
    while (it.hasNext() && linkTags_.size() < kMaxTags) {
        const QString element = it.next().captured(1);
        TLinkTag tag;
        tag.Rel = ReadAttribute(element, QStringLiteral("rel"));
        tag.Type = ReadAttribute(element, QStringLiteral("type"));
        tag.Href = ReadAttribute(element, QStringLiteral("href"));
        tag.Title = ReadAttribute(element, QStringLiteral("title"));
        linkTags_.append(tag);
    }
}

void TBlogDiscovery::ReadMetaTags() {
    // Tags with neither name nor http-equiv are skipped; the content may be empty.
    static const QRegularExpression kMeta(QStringLiteral("(<meta[^<>]*?>)"));
    QRegularExpressionMatchIterator it = kMeta.globalMatch(pageText_);
    while (it.hasNext() && metaTags_.size() < kMaxTags) {
        const QString element = it.next().captured(1);
        QString name = ReadAttribute(element, QStringLiteral("name"));
        if (name.isEmpty()) {
            name = ReadAttribute(element, QStringLiteral("http-equiv"));
        }
        if (!name.isEmpty()) {
            metaTags_.append({name, ReadAttribute(element, QStringLiteral("content"))});
        }
    }
}

QString TBlogDiscovery::ResolveLink(const QString& link) const {
    if (link.isEmpty()) {
        return {};
    }
    // The base element's address takes precedence over the home address.
    QString base = baseUrl_.isEmpty() ? homeUrl_ : baseUrl_;
    if (base.isEmpty()) {
        return {};
    }
    // A base without a scheme, such as a base href of "ex.com/", is given http.
    if (!base.startsWith(QLatin1String("http"))) {
        base.prepend(QLatin1String("http://"));
    }
    // An absolute http or https link is returned unchanged, whatever the base.
    if (link.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
        link.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) {
        return link;
    }
    const TUrlParts baseParts = ParseUrl(base);
    if (baseParts.host.isEmpty()) {
        return {};
    }
    // A protocol-relative link takes the scheme that ParseUrl reads from the base.
    if (link.startsWith(QLatin1String("//"))) {
        return baseParts.scheme + QLatin1Char(':') + link;
    }
    static const QRegularExpression kOtherScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (kOtherScheme.match(link).hasMatch()) {
        // data:, javascript:, mailto: … nothing the program could fetch.
        return {};
    }
    if (link.startsWith(QLatin1Char('/'))) {
        // From the host's root, not from the base's folder.
        TUrlParts rooted = baseParts;
        // The base's query is dropped along with its path.
        rooted.path = link;
        rooted.query.clear();
        return BuildUrl(rooted);
    }
    // Every other relative link goes through ResolveUrl against the base.
    return ResolveUrl(link, base);
}

// The last matching tag wins. Rel is compared exactly and case-sensitively, so "Shortcut Icon" is
// missed unless its type is image/x-icon. "" when no tag matches or its href cannot be resolved.
QString TBlogDiscovery::FavIconUrl() const {
    QString result;
    for (const TLinkTag& tag : linkTags_) {
        if (tag.Rel == QLatin1String("shortcut icon") || tag.Rel == QLatin1String("icon") ||
            tag.Type == QLatin1String("image/x-icon")) {
            result = ResolveLink(tag.Href);
        }
    }
    return result;
}

// The flag is set before fetching, so a missing, unreachable or invalid RSD document is tried once
// per Discover, and later calls return null at once. The pointer stays valid until the next Reset.
const TRsdBlogService* TBlogDiscovery::RsdService() {
    if (!rsdRead_) {
        rsdRead_ = true;
        const auto link =
            std::find_if(linkTags_.cbegin(), linkTags_.cend(), [](const TLinkTag& tag) {
                // Only the first RSD link counts; its type is compared case-insensitively.
                return tag.Type.toLower() == QLatin1String("application/rsd+xml");
            });
        if (link != linkTags_.cend()) {
            const QString address = ResolveLink(link->Href);
            if (!address.isEmpty()) {
                // Parsed as written: line breaks may be all that separates
                // attributes. The values lose CR, LF and TAB like the page.
                const QString text = Fetch(QUrl(address, QUrl::TolerantMode));
                if (!IsBlank(text)) {
                    rsd_ = ParseRsd(text);
                }
            }
        }
    }
    return rsd_ ? &*rsd_ : nullptr;
}

// --- Detect ------------------------------------------------------------------

QList<TMetaTag> TBlogDiscovery::EngineHints() const {
    // Grouped by name in the order generator, powered-by, poweredby, and in page order within each
    // group, so generator texts are tested first by IsWordPress22.
    QList<TMetaTag> hints;
    for (const char* name : {"generator", "powered-by", "poweredby"}) {
        for (const TMetaTag& tag : metaTags_) {
            if (SameText(tag.Name, QString::fromLatin1(name))) {
                hints.append(tag);
            }
        }
    }
    return hints;
}

// Example: home path "/blog/" with "/xmlrpc.php" gives "/blog/xmlrpc.php" through JoinWithSlash,
// and the home query is dropped; an empty home path gives "/xmlrpc.php".
QString TBlogDiscovery::PageFolderWith(const QString& path) const {
    TUrlParts parts = ParseUrl(homeUrl_);
    parts.path = JoinWithSlash(parts.path, path);
    parts.query.clear();
    return BuildUrl(parts);
}

// HomeUrl is filled even without page text, while title, favicon and engine fields need a page.
// Detect fetches the RSD document itself if Discover did not.
TBlogDiscoveryInfo TBlogDiscovery::Detect() {
    TBlogDiscoveryInfo info;
    if (homeUrl_.isEmpty()) {
        return info;
    }
    info.HomeUrl = homeUrl_;
    if (IsBlank(pageText_)) {
        // Nothing was read: the address is all there is.
        return info;
    }
    info.Title = title_;
    info.FavIconUrl = FavIconUrl();

    const TRsdBlogService* service = RsdService();
    const QList<TMetaTag> hints = EngineHints();
    if (service != nullptr) {
        DetectFromRsd(*service, hints, info);
    } else {
        DetectFromHints(hints, info);
    }
    CorrectFromPage(info);
    return info;
}

void TBlogDiscovery::DetectFromRsd(const TRsdBlogService& service, const QList<TMetaTag>& hints,
                                   TBlogDiscoveryInfo& info) const {
    // Link of the first API with that name, compared case-insensitively; "" when there is none.
    const auto linkOf = [&](const char* name) {
        for (const TRsdBlogApi& api : service.Apis) {
            if (SameText(api.Name, QString::fromLatin1(name))) {
                return api.ApiLink;
            }
        }
        return QString();
    };
    const QString mtLink = linkOf("MovableType");
    const QString mwLink = linkOf("MetaWeblog");
    const QString atomLink = linkOf("Atom");
    // When an engine accepts either, the MovableType link is used before the MetaWeblog one.
    const QString mtOrMw = mtLink.isEmpty() ? mwLink : mtLink;
    const bool hasMt = !mtLink.isEmpty();
    const bool hasMw = !mwLink.isEmpty();
    const QString& engine = service.EngineLink;

    info.EngineName = service.EngineName;
    // Starts from the chosen API. The engine rules below overwrite it, and the first rule that
    // matches, in order, wins; when none matches, the chosen API stands.
    QString clientType;
    QString apiLink;
    if (const std::optional<TRsdBlogApi> chosen = ChooseApi(service)) {
        clientType = ClientTypeOfApi(chosen->Name);
        apiLink = chosen->ApiLink;
    }
    const auto set = [&](const char* type, const QString& link) {
        clientType = QString::fromLatin1(type);
        apiLink = link;
    };

    // The engine link is matched case-sensitively against the domains; for TypePad the MovableType
    // API comes before Atom.
    if (engine.contains(kTypePadDomain) && hasMt) {
        set("typepad.xmlrpc", mtLink);
    } else if (engine.contains(kTypePadDomain) && !atomLink.isEmpty()) {
        set("typepad.atom03", atomLink);
    } else if (engine.contains(kBloggerDomain)) {
        set("blogger.atom10", QString());
    } else if (ContainsAny(engine, {kWordPressProjectDomain, kWordPressHostDomain}) &&
               (hasMt || hasMw)) {
        set("wordpress", mtOrMw);
        // Any hint that passes IsWordPress22 upgrades the client type to "wordpress22".
        for (const TMetaTag& hint : hints) {
            if (IsWordPress22(hint.Content)) {
                clientType = QStringLiteral("wordpress22");
                break;
            }
        }
        const QString user = HostedUserName(homeUrl_, kWordPressHostDomain);
        if (!user.isEmpty()) {
            info.UserId = user;
            clientType = kWordPressHostDomain;
        }
    } else if (ContainsAny(engine, {kMovableTypeProjectDomain, kMovableTypeProductDomain,
                                    kMovableTypeVendorDomain}) &&
               (hasMt || hasMw)) {
        set("movabletype.sixapart", mtOrMw);
    } else if (engine.contains(kBlogwareDomain) && hasMt) {
        set("blogware", mtLink);
    } else if (engine.contains(kNucleusDomain) && (hasMt || hasMw)) {
        set("nucleus", mtOrMw);
    } else if (engine.contains(kDrupalDomain) && (hasMt || hasMw)) {
        set("drupal", mtOrMw);
    } else if ((engine.contains(kLifeTypeDomain) || HintContains(hints, QStringLiteral("plog"))) &&
               hasMw) {
        set("lifetype", mwLink);
        info.EngineName = QStringLiteral("LifeType");
    } else if ((engine.contains(QLatin1String("communityserver")) ||
                HintContains(hints, QStringLiteral("CommunityServer"))) &&
               hasMw) {
        set("communityserver", mwLink);
        info.EngineName = QStringLiteral("CommunityServer");
    } else if (engine.contains(QLatin1String("rollerweblogger")) && hasMw) {
        set("roller", mwLink);
        info.EngineName = QStringLiteral("Roller");
    } else if (engine.contains(QLatin1String("dasblog")) && hasMw) {
        set("dasblog", mwLink);
        info.EngineName = QStringLiteral("dasBlog");
    } else if (engine.contains(kSquareSpaceDomain) && hasMw) {
        set("squarespace", mwLink);
        info.EngineName = QStringLiteral("SquareSpace");
        const QString user = HostedUserName(homeUrl_, kSquareSpaceDomain);
        if (!user.isEmpty()) {
            info.UserId = user;
        }
    } else if (engine.contains(kXarayaDomain) && hasMw) {
        set("xaraya", mwLink);
    } else if (engine.contains(QLatin1String("xoops")) && hasMw) {
        set("xoops", mwLink);
    }

    // Empty results do not overwrite info, so Blogger's empty link leaves ApiLink as it was.
    if (!clientType.isEmpty()) {
        info.ClientType = clientType;
    }
    if (!apiLink.isEmpty()) {
        info.ApiLink = apiLink;
    }
}

void TBlogDiscovery::DetectFromHints(const QList<TMetaTag>& hints, TBlogDiscoveryInfo& info) const {
    // Words are searched case-insensitively in the hint contents. Branch order decides ties: a
    // content naming both "plog" and "wordpress" counts as LifeType.
    const auto hint = [&](const char* word) {
        return HintContains(hints, QString::fromLatin1(word));
    };
    QString clientType;
    QString engineName;
    QString apiLink;
    const auto set = [&](const QString& type, const char* name, const QString& link) {
        clientType = type;
        engineName = QString::fromLatin1(name);
        apiLink = link;
    };

    if (hint("plog") || hint("lifetype")) {
        set(QStringLiteral("lifetype"), "LifeType", PageFolderWith(QStringLiteral("/xmlrpc.php")));
    } else if (hint("wordpress")) {
        set(HintContains(hints, kWordPressHostDomain) ? kWordPressHostDomain
                                                      : QStringLiteral("wordpress"),
            "WordPress", PageFolderWith(QStringLiteral("/xmlrpc.php")));
    } else if (hint("nucleus")) {
        set(QStringLiteral("nucleus"), "Nucleus",
            PageFolderWith(QStringLiteral("/nucleus/xmlrpc/server.php")));
    } else if (hint("movable")) {
        set(QStringLiteral("movabletype.sixapart"), "Movable Type",
            PageFolderWith(QStringLiteral("/mt/mt-xmlrpc.cgi")));
    } else if (hint("textpattern")) {
        set(QStringLiteral("textpattern"), "TextPattern",
            PageFolderWith(QStringLiteral("/textpattern/xmlrpcs.php")));
    } else if (hint("xoops")) {
        set(QStringLiteral("xoops"), "Xoops", PageFolderWith(QStringLiteral("/xmlrpc.php")));
    } else if (hint("xaraya")) {
        set(QStringLiteral("xaraya"), "Xaraya",
            PageFolderWith(QStringLiteral("/ws.php?type=xmlrpc")));
    } else if (hint("drupal")) {
        set(QStringLiteral("drupal"), "Drupal", PageFolderWith(QStringLiteral("/xmlrpc.php")));
    } else if (hint("CommunityServer")) {
        static const QRegularExpression kBlogs(QStringLiteral("(.*/blogs/)(.*)"));
        const QRegularExpressionMatch match = kBlogs.match(homeUrl_);
        QString link;
        if (match.hasMatch() && !match.captured(1).isEmpty()) {
            link = JoinWithSlash(match.captured(1), QStringLiteral("/metablog.ashx"));
        } else {
            TUrlParts parts = ParseUrl(homeUrl_);
            parts.path = QStringLiteral("/blogs/metablog.ashx");
            parts.query.clear();
            link = BuildUrl(parts);
        }
        set(QStringLiteral("communityserver"), "CommunityServer", link);
    } else if (hint("dasblog")) {
        set(QStringLiteral("dasblog"), "dasBlog",
            baseUrl_.startsWith(QLatin1String("http"))
                ? JoinWithSlash(baseUrl_, QStringLiteral("/blogger.aspx"))
                : PageFolderWith(QStringLiteral("/blogger.aspx")));
    }

    // Unlike DetectFromRsd, all three fields are always overwritten, with "" when no hint matched.
    info.ClientType = clientType;
    info.EngineName = engineName;
    info.ApiLink = apiLink;
}

void TBlogDiscovery::CorrectFromPage(TBlogDiscoveryInfo& info) const {
    // Only an otherwise undetected address on the TypePad domain gets the Atom client; its API
    // link is left as it was.
    if (info.ClientType.isEmpty() && info.HomeUrl.contains(kTypePadDomain)) {
        info.ClientType = QStringLiteral("typepad.atom03");
        info.EngineName = QStringLiteral("Typepad");
    } else if (!info.ClientType.isEmpty() && baseUrl_.startsWith(QLatin1String("http"))) {
        if (HasDasBlogCredit(pageText_) || HasThemeStyleSheet(pageText_)) {
            info.ClientType = QStringLiteral("dasblog");
            info.ApiLink = JoinWithSlash(baseUrl_, QStringLiteral("/blogger.aspx"));
            info.EngineName = QStringLiteral("dasBlog");
        }
    }
    // These checks run one after another and do not exclude each other: a page with both a
    // Textpattern style sheet and a Nucleus credit ends as Nucleus, the last override applied.
    if (!info.ClientType.isEmpty() && HasTextpatternStyleSheet(pageText_)) {
        info.ClientType = QStringLiteral("textpattern");
        info.EngineName = QStringLiteral("textpattern");
        info.ApiLink = PageFolderWith(QStringLiteral("/rpc/"));
    }
    if (!info.ClientType.isEmpty() && !pageText_.isEmpty() && HasLifeTypeCredit(pageText_)) {
        info.ClientType = QStringLiteral("lifetype");
        info.EngineName = QStringLiteral("LifeType");
        info.ApiLink = PageFolderWith(QStringLiteral("/xmlrpc.php"));
    }
    if (!info.ClientType.isEmpty() && !pageText_.isEmpty() && HasNucleusCredit(pageText_)) {
        info.ClientType = QStringLiteral("nucleus");
        info.EngineName = QStringLiteral("Nucleus");
        info.ApiLink = PageFolderWith(QStringLiteral("/nucleus/xmlrpc/server.php"));
    }
}

} // namespace tavlo
