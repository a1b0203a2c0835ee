#pragma once

#include <QString>

namespace tavlo {

// The parts of a URL; the port as text ("" for none).
struct TUrlParts {
    QString scheme;
    QString host;
    QString port;
    QString path;
    QString query;
};

// Splits a URL into its parts: a missing scheme is "http", a missing port
// the scheme's default, and a trailing file name is dropped from the path.
// A text that is no URL gives scheme "http" and the other parts empty.
// BuildUrl(ParseUrl(url)) is the address in its stored form.
TUrlParts ParseUrl(const QString& url);

// scheme://host[:port][/path][?query] with exactly one '/' between host and
// path. The port is written for http and https only, and not when it is their
// default. An empty host gives "".
QString BuildUrl(const TUrlParts& parts);

// A link relative to the folder of `base` made absolute; an empty part or an
// http(s) link gives the link unchanged.
QString ResolveUrl(const QString& link, const QString& base);

} // namespace tavlo
