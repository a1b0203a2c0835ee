/*
 * Turns HTML into plain text, splits text into search tokens, and plugs that splitting into
 * SQLite's FTS5 as a custom tokenizer. ForEachSearchToken folds ordinary words to one case form
 * and cuts runs of Han, kana, Hangul or Bopomofo characters into overlapping two-character pieces;
 * documents also get each single character at the same position. FTS5 calls Tokenize both when
 * indexing and when querying: it decodes the UTF-8 input, maps each UTF-16 position to its byte
 * offset, and emits each token with those offsets. RegisterSearchTokenizer fetches the fts5_api
 * pointer from the connection and registers Tokenize under kSearchTokenizerName.
 */
#include "search_text.h"

#include <sqlite3.h>

#include <QHash>

#include <vector>

namespace tavlo {

namespace {

// ------------------------------------------------------------------ HTML text

// The named entities people type or editors write; others stay as typed.
const QHash<QString, char32_t>& NamedEntities() {
    // Names are matched exactly, case included, so "&AMP;" is not in the table and stays as typed.
    static const QHash<QString, char32_t> table = {
        {QStringLiteral("amp"), U'&'},    {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},     {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},  {QStringLiteral("nbsp"), U' '},
        {QStringLiteral("copy"), U'©'},   {QStringLiteral("reg"), U'®'},
        {QStringLiteral("trade"), U'™'},  {QStringLiteral("hellip"), U'…'},
        {QStringLiteral("mdash"), U'—'},  {QStringLiteral("ndash"), U'–'},
        {QStringLiteral("lsquo"), U'‘'},  {QStringLiteral("rsquo"), U'’'},
        {QStringLiteral("ldquo"), U'“'},  {QStringLiteral("rdquo"), U'”'},
        {QStringLiteral("laquo"), U'«'},  {QStringLiteral("raquo"), U'»'},
        {QStringLiteral("middot"), U'·'}, {QStringLiteral("bull"), U'•'},
        {QStringLiteral("euro"), U'€'},   {QStringLiteral("yen"), U'¥'},
        {QStringLiteral("pound"), U'£'},  {QStringLiteral("cent"), U'¢'},
        {QStringLiteral("times"), U'×'},  {QStringLiteral("divide"), U'÷'},
        {QStringLiteral("deg"), U'°'},    {QStringLiteral("plusmn"), U'±'},
        {QStringLiteral("sect"), U'§'},   {QStringLiteral("para"), U'¶'},
        {QStringLiteral("shy"), 0xAD},    {QStringLiteral("ensp"), U' '},
        {QStringLiteral("emsp"), U' '},   {QStringLiteral("thinsp"), U' '},
        {QStringLiteral("zwnj"), 0x200C}, {QStringLiteral("zwj"), 0x200D},
        {QStringLiteral("eacute"), U'é'}, {QStringLiteral("egrave"), U'è'},
        {QStringLiteral("aacute"), U'á'}, {QStringLiteral("agrave"), U'à'},
        {QStringLiteral("uuml"), U'ü'},   {QStringLiteral("ouml"), U'ö'},
        {QStringLiteral("auml"), U'ä'},   {QStringLiteral("szlig"), U'ß'},
        {QStringLiteral("ccedil"), U'ç'}, {QStringLiteral("ntilde"), U'ñ'},
    };
    return table;
}

// Decodes the entity starting at text[at] ('&'); on success appends it and
// returns the position after it, otherwise returns at.
qsizetype DecodeEntity(const QString& text, qsizetype at, QString& out) {
    // Looked for only as far as an entity's name reaches: a text of many '&'
    // and no ';' costs no more than its length.
    constexpr qsizetype kLongestEntity = 12;
    // At most 12 characters after the '&' are searched: for "&amp;" the ';' lies at index 3 of
    // that window, which becomes at + 4 in the text.
    qsizetype semicolon = QStringView(text).mid(at + 1, kLongestEntity).indexOf(QLatin1Char(';'));
    if (semicolon < 0) {
        return at;
    }
    semicolon += at + 1;
    const QString name = text.mid(at + 1, semicolon - at - 1);
    char32_t code = 0;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex =
            name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        // Numeric forms read "&#233;" as decimal 233 and "&#xE9;" as hexadecimal 0xE9; zero,
        // surrogate values and values past 0x10FFFF leave the entity as text.
        const uint value = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return at;
        }
        code = value;
    } else {
        const auto found = NamedEntities().constFind(name);
        if (found == NamedEntities().constEnd()) {
            return at;
        }
        code = found.value();
    }
    // fromUcs4 produces a surrogate pair for code points above 0xFFFF, so out stays valid UTF-16.
    out.append(QString::fromUcs4(&code, 1));
    return semicolon + 1;
}

// Tags after which HtmlToPlainText adds a line break; the caller passes names without their '/',
// so opening and closing forms both match.
bool IsBlockTag(QStringView name) {
    static const char* const kBlocks[] = {
        "p",  "div",     "br",      "li",     "tr",     "td",    "th", "h1",         "h2",
        "h3", "h4",      "h5",      "h6",     "table",  "ul",    "ol", "blockquote", "pre",
        "hr", "section", "article", "header", "footer", "title", "dt", "dd"};
    for (const char* block : kBlocks) {
        if (name.compare(QLatin1String(block), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------ tokens

bool IsCjk(char32_t c) {
    // Scripts written without spaces between words; their characters are collected into runs and
    // cut into pairs instead of words.
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Letters, digits, other numbers and combining marks build a word; everything else, '_' and
// apostrophes included, ends it.
bool IsWordPart(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

QString FoldWord(QStringView word) {
    for (const QChar c : word) {
        // Plain ASCII only needs lowercasing; any other character brings NFKC and case folding, so
        // full-width "ＡＢ" becomes "ab".
        if (c.unicode() >= 0x80) {
            // Full-width letters and digits, ligatures: the forms people mean alike.
            return word.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
        }
    }
    return word.toString().toLower();
}

// One code point of the text: its value and where it lies.
struct CodePoint {
    // start and end are UTF-16 indexes into the text, end exclusive, so a surrogate pair spans
    // two.
    char32_t value;
    int start;
    int end;
};

// ------------------------------------------------------------------ FTS5 glue

struct TokenizeContext {
    void* ftsContext;
    int (*emit)(void*, int, const char*, int, int, int);
    std::vector<int> byteOffset; // UTF-16 position -> byte position in the input
    // Holds the first failing result of emit; once it is set, the remaining tokens are not
    // emitted.
    int rc = SQLITE_OK;
};

// The tokenizer keeps no state, so every instance is the same static address, and DeleteTokenizer
// has nothing to free.
int CreateTokenizer(void*, const char**, int, Fts5Tokenizer** out) {
    static int instance = 0;
    *out = reinterpret_cast<Fts5Tokenizer*>(&instance);
    return SQLITE_OK;
}

void DeleteTokenizer(Fts5Tokenizer*) {}

int Tokenize(Fts5Tokenizer*, void* ftsContext, int flags, const char* text, int length,
             int (*emit)(void*, int, const char*, int, int, int)) {
    if (text == nullptr || length <= 0) {
        return SQLITE_OK;
    }
    const QString decoded = QString::fromUtf8(text, length);
    TokenizeContext context{ftsContext, emit, {}};
    // Byte offsets of each UTF-16 position, as UTF-8 would spend them; a text
    // with broken UTF-8 only gets approximate highlight positions.
    context.byteOffset.resize(static_cast<size_t>(decoded.size()) + 1);
    // Each UTF-16 unit adds the UTF-8 bytes it stands for; a high surrogate takes all four bytes
    // of its pair and the low one none, so "aé中" gives offsets 0, 1, 3 and an end of 6.
    int bytes = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        // Clamped to length, so replacement characters decoded from broken input cannot point past
        // the input buffer.
        context.byteOffset[static_cast<size_t>(i)] = std::min(bytes, length);
        const char16_t u = decoded[i].unicode();
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(u)) {
            bytes += 4;
        } else if (QChar::isLowSurrogate(u)) {
            bytes += 0;
        } else {
            bytes += 3;
        }
    }
    context.byteOffset.back() = std::min(bytes, length);

    // FTS5 sets FTS5_TOKENIZE_QUERY when tokenizing a query; queries then get pairs only, while
    // documents also get single characters.
    const TokenUse use = (flags & FTS5_TOKENIZE_QUERY) != 0 ? TokenUse::Query : TokenUse::Document;
    ForEachSearchToken(decoded, use, [&context](const TSearchToken& token) {
        if (context.rc != SQLITE_OK) {
            return;
        }
        const QByteArray utf8 = token.text.toUtf8();
        context.rc = context.emit(context.ftsContext, token.colocated ? FTS5_TOKEN_COLOCATED : 0,
                                  utf8.constData(), static_cast<int>(utf8.size()),
                                  context.byteOffset[static_cast<size_t>(token.start)],
                                  context.byteOffset[static_cast<size_t>(token.end)]);
    });
    // A SQLITE_DONE from emit ends the walk and is reported as SQLITE_OK; any other error goes
    // back to FTS5.
    return context.rc == SQLITE_DONE ? SQLITE_OK : context.rc;
}

fts5_api* Fts5Api(sqlite3* handle) {
    fts5_api* api = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // FTS5 hands out its API through the fts5() SQL function, which writes the pointer through the
    // value bound as "fts5_api_ptr"; if the statement cannot be prepared, nullptr is returned.
    if (sqlite3_prepare_v2(handle, "SELECT fts5(?1)", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    sqlite3_bind_pointer(stmt, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    // The step result is not checked; api stays nullptr when nothing was written through it.
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return api;
}

} // namespace

QString HtmlToPlainText(const QString& html) {
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        // An '&' that does not start a recognised entity is kept as a literal character.
        if (c == QLatin1Char('&')) {
            const qsizetype next = DecodeEntity(html, i, out);
            if (next != i) {
                i = next;
                continue;
            }
            out.append(c);
            ++i;
            continue;
        }
        if (c != QLatin1Char('<')) {
            out.append(c);
            ++i;
            continue;
        }
        // A comment runs to its "-->", or to the end when unclosed.
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
            // close + 3 steps past "-->"; an unclosed comment drops the rest of the text.
            i = close < 0 ? n : close + 3;
            continue;
        }
        // A '<' not followed by a tag name (or '/' or '!') is text: "a < b".
        const QChar after = i + 1 < n ? html[i + 1] : QChar();
        // '?' also opens a tag, so a "<?xml ...?>" declaration is skipped instead of copied.
        if (!after.isLetter() && after != QLatin1Char('/') && after != QLatin1Char('!') &&
            after != QLatin1Char('?')) {
            out.append(c);
            ++i;
            continue;
        }
        // Skip to the tag's end, stepping over quoted attribute values.
        qsizetype j = i + 1;
        QChar quote;
        // A quoted value may hold '>', as in title="a>b"; the tag ends at the first unquoted '>',
        // or at the end of the text.
        while (j < n) {
            const QChar t = html[j];
            if (!quote.isNull()) {
                if (t == quote) {
                    quote = QChar();
                }
            } else if (t == QLatin1Char('"') || t == QLatin1Char('\'')) {
                quote = t;
            } else if (t == QLatin1Char('>')) {
                break;
            }
            ++j;
        }
        // The name starts after "<" or "</" and runs over letters and digits: "<h1 class=x>" gives
        // "h1", while in "<!DOCTYPE html>" the '!' stops it at once, so the name is empty and
        // nothing is added.
        const qsizetype nameStart = i + (after == QLatin1Char('/') ? 2 : 1);
        qsizetype nameEnd = nameStart;
        while (nameEnd < j && (html[nameEnd].isLetterOrNumber())) {
            ++nameEnd;
        }
        const QStringView name = QStringView(html).mid(nameStart, nameEnd - nameStart);
        i = j < n ? j + 1 : n;
        const bool closing = after == QLatin1Char('/');
        if (!closing && (name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0 ||
                         name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)) {
            // The content of script and style is dropped up to its closing tag, compared without
            // case, which the next pass then skips as a tag; without a closing tag, the rest of
            // the text is dropped.
            const QString end = QLatin1String("</") + name.toString();
            const qsizetype close = html.indexOf(end, i, Qt::CaseInsensitive);
            i = close < 0 ? n : close;
            continue;
        }
        // Inline tags join what they enclose ("<b>to</b>day"); block tags break lines.
        if (IsBlockTag(name)) {
            out.append(QLatin1Char('\n'));
        }
    }
    return out;
}

void ForEachSearchToken(QStringView text, TokenUse use,
                        const std::function<void(const TSearchToken&)>& sink) {
    std::vector<CodePoint> run; // the current CJK run
    auto flushRun = [&]() {
        if (run.empty()) {
            return;
        }
        if (use == TokenUse::Document) {
            // The pair first and its first character at the same position: a
            // match is highlighted by the first token of its position, and
            // runs of two or more are what people look for.
            for (size_t k = 0; k < run.size(); ++k) {
                // For the run "東京都" a document gets 東京 then 東 at 0, 京都 then 京 at 1, then 都 alone;
                // a single character is flagged colocated only when it shares its position with a
                // pair.
                const bool pair = k + 1 < run.size();
                if (pair) {
                    sink({text.mid(run[k].start, run[k + 1].end - run[k].start).toString(),
                          run[k].start, run[k + 1].end, false});
                }
                sink({text.mid(run[k].start, run[k].end - run[k].start).toString(), run[k].start,
                      run[k].end, pair});
            }
        } else if (run.size() == 1) {
            sink({text.mid(run[0].start, run[0].end - run[0].start).toString(), run[0].start,
                  run[0].end, false});
        } else {
            for (size_t k = 0; k + 1 < run.size(); ++k) {
                sink({text.mid(run[k].start, run[k + 1].end - run[k].start).toString(),
                      run[k].start, run[k + 1].end, false});
            }
        }
        run.clear();
    };

    // The UTF-16 index where the current word began, or -1 between words.
    int wordStart = -1;
    auto flushWord = [&](int end) {
        if (wordStart >= 0) {
            sink({FoldWord(text.mid(wordStart, end - wordStart)), wordStart, end, false});
            wordStart = -1;
        }
    };

    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        char32_t c = text[i].unicode();
        int next = i + 1;
        // A valid surrogate pair is read as one code point; a lone surrogate stays as it is and,
        // being neither CJK nor a word part, ends the current word.
        if (QChar::isHighSurrogate(c) && next < n && text[next].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[next]);
            ++next;
        }
        // Switching between a run and a word flushes the other one first, so "abc東京" gives the
        // word "abc" and then the run's tokens.
        if (IsCjk(c)) {
            flushWord(i);
            run.push_back({c, i, next});
        } else if (IsWordPart(c)) {
            flushRun();
            if (wordStart < 0) {
                wordStart = i;
            }
        } else {
            flushRun();
            flushWord(i);
        }
        i = next;
    }
    // Whatever is still open at the end is flushed; the loop keeps at most one of the run and the
    // word open at a time.
    flushRun();
    flushWord(n);
}

bool RegisterSearchTokenizer(sqlite3* handle) {
    fts5_api* api = Fts5Api(handle);
    if (api == nullptr) {
        return false;
    }
    // One static table of callbacks, with no user data, serves every connection this function
    // registers.
    static fts5_tokenizer tokenizer = {CreateTokenizer, DeleteTokenizer, Tokenize};
    return api->xCreateTokenizer(api, kSearchTokenizerName, nullptr, &tokenizer, nullptr) ==
           SQLITE_OK;
}

} // namespace tavlo
