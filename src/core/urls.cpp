/*
 * Splits a URL text into scheme, host, port, path and query with a regular expression, and joins
 * such parts back into one text. ResolveUrl uses the two to make a relative link absolute against
 * the folder of a base address.
 */
#include "core/urls.h"

#include <QRegularExpression>

namespace tavlo {

namespace {

bool SameText(const QString& text, const char* other) {
    return text.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

QString WithoutLeadingSlashes(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char('/')) {
        ++start;
    }
    return text.mid(start);
}

QString WithoutTrailingSlashes(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('/')) {
        --end;
    }
    return text.left(end);
}

} // namespace

TUrlParts ParseUrl(const QString& url) {
    // The groups used are 2 for the scheme, 3 for the host, 5 for the port, 6 for the path and 8
    // for the query. Example: "example.org:8080/a/b/page.html?x=1" gives http, example.org, 8080,
    // "/a/b/page.html" and "x=1". The step below then cuts the path to "/a/b/".
    static const QRegularExpression kUrlPattern(
        QStringLiteral("(([^:]+)://)?([^/:?]+)(:([0-9]+))?([^?]*)([?])?(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);

    TUrlParts parts;
    parts.scheme = QStringLiteral("http");

    const QRegularExpressionMatch match = kUrlPattern.match(url);
    if (match.hasMatch()) {
        if (!match.captured(2).isEmpty()) {
            parts.scheme = match.captured(2);
        }
        parts.host = match.captured(3);
        parts.port = match.captured(5);
        parts.path = match.captured(6);
        parts.query = match.captured(8);
        if (parts.port.isEmpty()) {
            if (SameText(parts.scheme, "https")) {
                parts.port = QStringLiteral("443");
            } else if (SameText(parts.scheme, "ftp")) {
                parts.port = QStringLiteral("21");
            } else {
                parts.port = QStringLiteral("80");
            }
        }
        // A last segment with a dot names a file: keep only its folder.
        const qsizetype slash = parts.path.lastIndexOf(QLatin1Char('/'));
        // When the path has no '/', slash is -1, so the whole path is checked and a dotted one is
        // cut to "".
        if (parts.path.mid(slash + 1).contains(QLatin1Char('.'))) {
            parts.path.truncate(slash + 1);
        }
    }
    return parts;
}

QString BuildUrl(const TUrlParts& parts) {
    QString theScheme = parts.scheme;
    QString theHost = parts.host;
    if (theHost.size() > 7 && theHost.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        theHost.remove(0, 7);
        theScheme = QStringLiteral("http");
    } else if (theHost.size() > 8 &&
               theHost.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        theHost.remove(0, 8);
        theScheme = QStringLiteral("https");
    }
    theHost = WithoutTrailingSlashes(theHost);
    if (theHost.isEmpty()) {
        return {};
    }

    QString result = theScheme + QLatin1String("://") + theHost;
    const bool http = SameText(theScheme, "http");
    const bool https = SameText(theScheme, "https");
    const bool defaultPort = (http && parts.port == QLatin1String("80")) ||
                             (https && parts.port == QLatin1String("443"));
    // The port of any other scheme is dropped, so a default of "21" for ftp never appears. For
    // http, "8080" is written and "80" is not.
    if ((http || https) && !parts.port.isEmpty() && !defaultPort) {
        result += QLatin1Char(':') + parts.port;
    }
    if (!parts.path.isEmpty()) {
        result += QLatin1Char('/') + WithoutLeadingSlashes(parts.path);
    }
    if (!parts.query.isEmpty()) {
        result += QLatin1Char('?') + parts.query;
    }
    return result;
}

QString ResolveUrl(const QString& link, const QString& base) {
    // Only a real http(s) address counts as absolute; a relative name such as
    // "http-logo.png" is still joined to the base.
    if (link.isEmpty() || base.isEmpty() ||
        link.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
        link.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) {
        return link;
    }
    TUrlParts parts = ParseUrl(base);
    parts.path =
        WithoutTrailingSlashes(parts.path) + QLatin1Char('/') + WithoutLeadingSlashes(link);
    // The base's query belongs to the base page, not to the linked resource.
    parts.query.clear();
    return BuildUrl(parts);
}

} // namespace tavlo
