/*
 * Checks the text helpers behind search: how text splits into tokens for documents and for
 * queries, how HTML becomes its visible plain text, and how typed text becomes a match expression.
 * Each test runs a table of cases and streams the input with every expectation, so a failure names
 * the case that broke.
 */
#include "core/search_text.h"
#include "managers/search_index.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Collects every token ForEachSearchToken reports in order, putting '+' before a colocated one so
// a case can show in one string which tokens share a position; with Document use, 去北京 gives
// 去北|+去|北京|+北|京.
QStringList Tokens(const QString& text, TokenUse use) {
    QStringList tokens;
    ForEachSearchToken(text, use, [&tokens](const TSearchToken& token) {
        tokens.append(token.colocated ? QLatin1Char('+') + token.text : token.text);
    });
    return tokens;
}

} // namespace

// Letters fold to lower case and full-width forms to plain ones. In Document use a Chinese run
// gives each overlapping pair with its first character colocated, and the last character alone. In
// Query use it gives only the pairs, or the single character when the run has one. Brackets such
// as 「」 and query syntax characters give no token.
TEST(SearchTokens, WordsFoldAndChineseRunsGiveCharactersAndPairs) {
    struct Case {
        const char* text;
        TokenUse use;
        const char* expected; // tokens joined by '|'; '+' marks one at the previous position
    };
    const Case cases[] = {
        {"Hello, WORLD!", TokenUse::Document, "hello|world"},
        {"e-mail 2026 café", TokenUse::Document, "e|mail|2026|café"},
        {"ＡＢＣ ÜBER", TokenUse::Document, "abc|über"},
        {"去北京", TokenUse::Document, "去北|+去|北京|+北|京"},
        {"在Qt里", TokenUse::Document, "在|qt|里"},
        {"去北京", TokenUse::Query, "去北|北京"},
        {"北", TokenUse::Query, "北"},
        {"「北京」", TokenUse::Query, "北京"},
        {"", TokenUse::Document, ""},
        {"\"()*:^", TokenUse::Query, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString expected = QString::fromUtf8(c.expected);
        // The input is streamed so a failing row names its own text.
        EXPECT_EQ(Tokens(text, c.use).join(QLatin1Char('|')), expected) << c.text;
    }
}

// Slicing the text by each token's start and end must give back the characters it came from, so
// the pair 北京 and its characters 北 and 京 cover overlapping ranges.
TEST(SearchTokens, PositionsPointAtTheTextTheyCameFrom) {
    const QString text = QStringLiteral("Go 北京 now");
    QStringList pieces;
    ForEachSearchToken(text, TokenUse::Document, [&](const TSearchToken& token) {
        pieces.append(text.mid(token.start, token.end - token.start));
    });
    EXPECT_EQ(pieces.join(QLatin1Char('|')), QStringLiteral("Go|北京|北|京|now"));
}

// Paragraphs, divs and br give newlines while b does not. Script, style and comments vanish, and a
// comment never closed hides the rest of the text. A '<' before a space stays text, but a<b opens
// a tag that runs to the end. A quoted attribute value may hold '>'. Unknown names, &#0; and a
// surrogate code are left as written.
TEST(HtmlToPlainText, KeepsOnlyTheVisibleTextWithEntitiesDecoded) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<p>Tom &amp; Jerry</p>", "\nTom & Jerry\n"},
        {"a&nbsp;b &lt;c&gt; &#20013;&#x6587; &hellip;", "a b <c> 中文 …"},
        {"<b>to</b>day", "today"},
        {"x<script>var hidden = 1;</script>y<style>p{}</style>z", "xyz"},
        {"<!-- hidden -->seen<!-- never closed", "seen"},
        {"1 < 2 and a<b", "1 < 2 and a"},
        {"<a href=\"x>y\" title='q'>link</a>", "link"},
        {"&bogus; &#0; &#xD800; & alone", "&bogus; &#0; &#xD800; & alone"},
        {"<div>one<br>two</div>", "\none\ntwo\n"},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HtmlToPlainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
    }
}

// Each space-separated word becomes a double-quoted prefix term with inner quotes doubled, so AND,
// OR, NOT and title: match as plain words. A word made only of syntax characters is dropped, so "(
// ) * ^ - \"" gives an empty expression.
TEST(SearchQuery, TypedTextBecomesQuotedPrefixTerms) {
    struct Case {
        const char* typed;
        const char* match;
    };
    const Case cases[] = {
        {"zebra", "\"zebra\"*"},
        {"  two   words ", "\"two\"* \"words\"*"},
        {"say \"hi", "\"say\"* \"\"\"hi\"*"},
        {"a AND b OR NOT c", "\"a\"* \"AND\"* \"b\"* \"OR\"* \"NOT\"* \"c\"*"},
        {"title:x (y", "\"title:x\"* \"(y\"*"},
        {"( ) * ^ - \"", ""},
        {"北京", "\"北京\"*"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSearchIndex::MatchExpression(QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.match))
            << c.typed;
    }
}
