#pragma once

// Text as the full-text index sees it: the visible text of HTML, the words
// of a text, and the tokenizer that SQLite's FTS5 index uses on every
// connection of the program.

#include <QString>
#include <QStringView>

#include <functional>

struct sqlite3;

namespace tavlo {

// The visible text of an HTML fragment: tags dropped (block tags become line
// breaks), script and style bodies and comments left out, entities decoded.
// Tolerant of broken markup; plain text comes back unchanged apart from entities.
QString HtmlToPlainText(const QString& html);

// What a text yields to the index. Other scripts give case-folded words; a
// run of Chinese, Japanese or Korean characters gives each overlapping pair of
// characters and each character, the character at the position of the pair it
// starts, so that a word of any length is found inside a sentence.
enum class TokenUse {
    Document, // every character and every pair of a run
    Query     // the pairs only (a lone character alone), so phrases line up
};

struct TSearchToken {
    QString text;
    int start = 0;          // position in the given text (UTF-16 units)
    int end = 0;            // one past the last unit
    bool colocated = false; // at the same position as the token before
};

// Calls sink with each token in order.
void ForEachSearchToken(QStringView text, TokenUse use,
                        const std::function<void(const TSearchToken&)>& sink);

// The name under which the tokenizer is registered ("tavlo").
inline constexpr const char* kSearchTokenizerName = "tavlo";

// Registers the tokenizer on a connection; false when the SQLite library has
// no FTS5 (the index is then unavailable, everything else works).
bool RegisterSearchTokenizer(sqlite3* handle);

} // namespace tavlo
