/*
 * Table tests for URL handling. BuildUrl must join scheme, host, port, path and query into one
 * string. ParseUrl must split a typed address into parts, and its result is fed back through
 * BuildUrl so that each parse case also checks the stored form. ResolveUrl must join a link to the
 * folder of a base address.
 */
#include "core/urls.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tavlo {
namespace {

// --- URLs --------------------------------------------------------------------

TEST(BuildUrl, JoinsThePartsWithOneSlashAndOnlyUsefulPorts) {
    // One BuildUrl input per row, its five parts in the order the braced initialiser passes them,
    // and the string expected back.
    struct Case {
        const char* scheme;
        const char* host;
        const char* port;
        const char* path;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"http", "example.com", "8080", "x", "", "http://example.com:8080/x"},
        {"http", "example.com", "8080", "/x", "", "http://example.com:8080/x"},
        {"http", "example.com/", "8080", "//x", "", "http://example.com:8080/x"},
        {"http", "example.com", "80", "x", "", "http://example.com/x"},
        {"HTTP", "example.com", "80", "x", "", "HTTP://example.com/x"},
        {"https", "example.com", "443", "a/b/", "", "https://example.com/a/b/"},
        {"https", "example.com", "80", "", "", "https://example.com:80"},
        {"http", "example.com", "443", "", "", "http://example.com:443"},
        {"http", "example.com", "", "x", "", "http://example.com/x"},
        {"ftp", "example.com", "2121", "pub", "", "ftp://example.com/pub"},
        {"http", "example.com", "80", "/", "", "http://example.com/"},
        {"http", "example.com", "80", "", "a=1&b=2", "http://example.com?a=1&b=2"},
        {"http", "example.com", "80", "p", "a=1", "http://example.com/p?a=1"},
        {"ftp", "http://example.com", "80", "x", "", "http://example.com/x"},
        {"http", "HTTPS://example.com", "443", "x", "", "https://example.com/x"},
        {"http", "", "80", "x", "q", ""},
        {"http", "/", "80", "x", "", ""},
    };
    // The host and path are printed on failure because they are the parts most cases vary.
    for (const Case& c : cases) {
        EXPECT_EQ(BuildUrl({QString::fromUtf8(c.scheme), QString::fromUtf8(c.host),
                            QString::fromUtf8(c.port), QString::fromUtf8(c.path),
                            QString::fromUtf8(c.query)}),
                  QString::fromUtf8(c.expected))
            << c.host << " " << c.path;
    }
}

// Each ParseUrl case states both the stored form, rebuilt through BuildUrl, and every separate
// part.
TEST(ParseUrl, SplitsTheUrlIntoPartsThatRebuildItsStoredForm) {
    struct Case {
        const char* input;
        const char* url;
        const char* scheme;
        const char* host;
        const char* port;
        const char* path;
        const char* query;
    };
    // A last path segment with a dot counts as a file and is cut: "/blog/index.php" keeps
    // "/blog/", while "/v1.2/api" stays whole. No scheme means http. A missing port is filled from
    // the scheme: http 80, HTTPS 443, ftp 21. An explicit ":80" then vanishes from the rebuilt
    // form. Input with no host still reports scheme http, yet rebuilds to an empty string.
    const Case cases[] = {
        {"http://h/blog/index.php", "http://h/blog/", "http", "h", "80", "/blog/", ""},
        {"http://h/index.php", "http://h/", "http", "h", "80", "/", ""},
        {"example.com", "http://example.com", "http", "example.com", "80", "", ""},
        {"example.com/a/b", "http://example.com/a/b", "http", "example.com", "80", "/a/b", ""},
        {"https://h:8443/a/b?x=1", "https://h:8443/a/b?x=1", "https", "h", "8443", "/a/b", "x=1"},
        {"HTTPS://h/", "HTTPS://h/", "HTTPS", "h", "443", "/", ""},
        {"ftp://h/pub/f.zip", "ftp://h/pub/", "ftp", "h", "21", "/pub/", ""},
        {"http://h/v1.2/api", "http://h/v1.2/api", "http", "h", "80", "/v1.2/api", ""},
        {"http://h:80/x.php?a=b", "http://h/?a=b", "http", "h", "80", "/", "a=b"},
        {"", "", "http", "", "", "", ""},
        {"://", "", "http", "", "", "", ""},
        {"/?", "", "http", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const TUrlParts parts = ParseUrl(QString::fromUtf8(c.input));
        // Rebuilding is checked first, so a mismatch in the stored form shows even when the
        // separate parts are right.
        EXPECT_EQ(BuildUrl(parts), QString::fromUtf8(c.url)) << c.input;
        EXPECT_EQ(parts.scheme, QString::fromUtf8(c.scheme)) << c.input;
        EXPECT_EQ(parts.host, QString::fromUtf8(c.host)) << c.input;
        EXPECT_EQ(parts.port, QString::fromUtf8(c.port)) << c.input;
        EXPECT_EQ(parts.path, QString::fromUtf8(c.path)) << c.input;
        EXPECT_EQ(parts.query, QString::fromUtf8(c.query)) << c.input;
    }
}

// A relative link lands in the base's folder. A base that ends in a file name loses it, and a base
// without a trailing slash counts as a folder.
TEST(ResolveUrl, JoinsRelativeLinksToTheBaseFolder) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"img/a.png", "http://h/blog/index.php", "http://h/blog/img/a.png"},
        {"img/a.png", "http://h/blog/", "http://h/blog/img/a.png"},
        {"/img/a.png", "http://h/blog", "http://h/blog/img/a.png"},
        {"a.png", "http://h", "http://h/a.png"},
        {"a.png", "h:8080/x/", "http://h:8080/x/a.png"},
        {"xmlrpc.php", "https://h/index.php?p=1", "https://h/xmlrpc.php"},
        {"http-logo.png", "http://h/", "http://h/http-logo.png"},
        {"http://other/a.png", "http://h/", "http://other/a.png"},
        {"HTTPS://other/a.png", "http://h/", "HTTPS://other/a.png"},
        {"", "http://h/", ""},
        {"a.png", "", "a.png"},
        {"a.png", "://", ""},
    };
    // Structured bindings unpack each tuple. Link and base are printed so that a failing row can
    // be told apart.
    for (const auto& [link, base, expected] : cases) {
        EXPECT_EQ(ResolveUrl(QString::fromUtf8(link), QString::fromUtf8(base)),
                  QString::fromUtf8(expected))
            << link << " on " << base;
    }
}

} // namespace
} // namespace tavlo
