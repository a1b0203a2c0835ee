/*
 * Reads vCard 2.1, 3.0 and 4.0 text into contacts with their e-mail, IM, phone and address parts,
 * and writes one contact back as a 3.0 or 4.0 card. On reading, Unfold joins physical lines into
 * content lines and ParseProperty splits each into a name, parameters and a raw value. ReadVCards
 * then drives one TCardBuilder per BEGIN/END pair, which decodes each value and maps it onto the
 * editor's fixed slots. A fault inside a card is thrown as TCardFault and recorded with its line,
 * and the rest of that card is skipped up to END:VCARD, while later cards are still read. On
 * writing, each line is escaped and folded, and parts are ordered by slot or kind.
 */
#include "vcard.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <array>
#include <optional>

namespace tavlo {

namespace {

// The three e-mail and IM slots, the two address kinds and the phone kinds
// the contact editor shows.
constexpr int kSlots = 3;
// Order in which the writer emits phones; a phone whose kind is not listed sorts after all of
// them, because find_if then returns end, index 6.
constexpr std::array kPhoneKinds = {"W", "M", "F", "H", "V", "O"};

// One content line after unfolding; line is the 1-based number of the physical line it began on,
// used in error reports.
struct TRawLine {
    QByteArray text;
    int line = 0;
};

struct TProperty {
    QString name;                              // upper case, without its group
    QList<QPair<QString, QStringList>> params; // names upper case
    // Raw bytes after the first unquoted colon, still transfer-encoded and backslash-escaped.
    QByteArray value;
    int line = 0;

    // Joins the value lists of every parameter with this key, so TYPE=work;TYPE=voice gives both;
    // the key must be upper case because ParseProperty upper-cases parameter names.
    QStringList Param(const char* key) const {
        QStringList values;
        for (const auto& [paramName, paramValues] : params) {
            if (paramName == QLatin1String(key)) {
                values += paramValues;
            }
        }
        return values;
    }
    // TYPE values, lower case, bare 2.1 types included.
    QSet<QString> Types() const {
        QSet<QString> types;
        for (const QString& type : Param("TYPE")) {
            types.insert(type.trimmed().toLower());
        }
        return types;
    }
};

// Thrown while a card is built and caught in ReadVCards, which turns it into a TVCardError and
// drops the card.
class TCardFault {
public:
    TCardFault(int line, QString message)
        : line_(line)
        , message_(std::move(message)) {}
    TVCardError Error() const { return {line_, message_}; }

private:
    int line_;
    QString message_;
};

// Looks for QUOTED-PRINTABLE anywhere before the first colon, ignoring case, so both
// ENCODING=QUOTED-PRINTABLE and the bare 2.1 form count.
bool IsQuotedPrintable(const QByteArray& line) {
    const int colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Physical lines into content lines: a line opening with a blank continues
// the one before, and so does the line after a quoted-printable soft break.
std::vector<TRawLine> Unfold(const QByteArray& data) {
    std::vector<TRawLine> lines;
    // Splitting at LF and chopping a trailing CR accepts files with CRLF and with bare LF line
    // ends.
    const QList<QByteArray> physical = data.split('\n');
    bool softBreak = false;
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QByteArray text = physical[i];
        if (text.endsWith('\r')) {
            text.chop(1);
        }
        const int number = static_cast<int>(i) + 1;
        // After a soft break the next physical line is appended whole, leading blank included,
        // because that blank is data, not a fold marker.
        if (softBreak && !lines.empty()) {
            lines.back().text += text;
        } else if (!text.isEmpty() && (text[0] == ' ' || text[0] == '\t') && !lines.empty() &&
                   !lines.back().text.isEmpty()) {
            // Only the single leading blank or tab is dropped; a line indented after an empty line
            // starts a new content line instead of continuing it.
            lines.back().text += text.mid(1);
        } else {
            lines.push_back({text, number});
        }
        TRawLine& last = lines.back();
        // Tested on the joined text, so a value spanning several soft breaks keeps continuing
        // while each piece ends in '='; NOTE;ENCODING=QUOTED-PRINTABLE:ab= followed by cd yields
        // NOTE;ENCODING=QUOTED-PRINTABLE:abcd.
        softBreak = last.text.endsWith('=') && IsQuotedPrintable(last.text);
        if (softBreak) {
            // The '=' of the soft break is removed so DecodeQuotedPrintable never sees it as an
            // escape.
            last.text.chop(1);
        }
    }
    return lines;
}

// Splits at separators outside double quotes.
QList<QByteArray> SplitOutsideQuotes(const QByteArray& text, char separator) {
    // Quote characters stay in the parts; ParseProperty strips them from parameter values
    // afterwards. Example: a;b="x;y";c gives a, b="x;y" and c.
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    // The last part is always added, so the result has at least one element even for empty text,
    // which ParseProperty relies on when it reads head.first().
    parts.append(current);
    return parts;
}

// Returns none when the line has no unquoted colon, when the colon is the first character, or when
// the name comes out empty.
std::optional<TProperty> ParseProperty(const TRawLine& raw) {
    bool quoted = false;
    qsizetype colon = -1;
    // The first colon outside double quotes ends the head, so a quoted parameter value containing
    // a colon does not cut it.
    for (qsizetype i = 0; i < raw.text.size(); ++i) {
        if (raw.text[i] == '"') {
            quoted = !quoted;
        } else if (raw.text[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0) {
        return std::nullopt;
    }
    TProperty property;
    property.line = raw.line;
    property.value = raw.text.mid(colon + 1);
    const QList<QByteArray> head = SplitOutsideQuotes(raw.text.left(colon), ';');
    QString name = QString::fromLatin1(head.first()).trimmed().toUpper();
    // A grouped property (item1.EMAIL) is read as the property itself.
    name = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    // lastIndexOf gives -1 without a dot, so mid(0) keeps the whole name; a name ending in a dot
    // becomes empty and the line is rejected.
    if (name.isEmpty()) {
        return std::nullopt;
    }
    property.name = name;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray& param = head[i];
        const qsizetype equals = param.indexOf('=');
        QString key;
        QByteArray values;
        if (equals < 0) {
            // 2.1 names the type or the encoding alone.
            const QString bare = QString::fromLatin1(param).trimmed().toUpper();
            // So TEL;WORK;VOICE gives TYPE lists [WORK] and [VOICE], and NOTE;QUOTED-PRINTABLE
            // gives ENCODING [QUOTED-PRINTABLE].
            key = (bare == QLatin1String("QUOTED-PRINTABLE") || bare == QLatin1String("BASE64") ||
                   bare == QLatin1String("8BIT") || bare == QLatin1String("7BIT"))
                      ? QStringLiteral("ENCODING")
                      : QStringLiteral("TYPE");
            values = param;
        } else {
            key = QString::fromLatin1(param.left(equals)).trimmed().toUpper();
            values = param.mid(equals + 1);
        }
        // TYPE="work,voice" is a list as much as TYPE=work,voice.
        QStringList list;
        for (QString text :
             QString::fromUtf8(values).remove(QLatin1Char('"')).split(QLatin1Char(','))) {
            text = text.trimmed();
            // Empty items, as from TYPE= or a trailing comma, are dropped, so a parameter may
            // carry an empty list.
            if (!text.isEmpty()) {
                list.append(text);
            }
        }
        property.params.append({key, list});
    }
    return property;
}

// -1 marks a non-hex character so the caller can copy a malformed escape unchanged.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// An '=' not followed by two hex digits, including one in the last two positions, is copied
// literally; =C3=A9 gives the two bytes 0xC3 0xA9, and =ZZ stays =ZZ.
QByteArray DecodeQuotedPrintable(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

// Line ends as the writer keeps them: a CR, alone or before LF, is one LF.
QString NormalizedLineEnds(QString text) {
    // CRLF must be replaced before a lone CR, or each CRLF would become two LFs.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::optional<QString> DecodeText(const TProperty& property, bool version21);

// The value as text, escapes still in; none for a binary value.
std::optional<QString> DecodeValue(const TProperty& property, bool version21) {
    std::optional<QString> text = DecodeText(property, version21);
    if (text) {
        *text = NormalizedLineEnds(*text);
    }
    return text;
}

std::optional<QString> DecodeText(const TProperty& property, bool version21) {
    QByteArray bytes = property.value;
    // Encodings apply in parameter order; a B or BASE64 value yields none, so the builder ignores
    // photos and other binary data.
    for (const QString& encoding : property.Param("ENCODING")) {
        const QString upper = encoding.toUpper();
        if (upper == QLatin1String("QUOTED-PRINTABLE")) {
            bytes = DecodeQuotedPrintable(bytes);
        } else if (upper == QLatin1String("B") || upper == QLatin1String("BASE64")) {
            return std::nullopt;
        }
    }
    const QStringList charset = property.Param("CHARSET");
    if (!charset.isEmpty()) {
        // Only the first CHARSET counts; its name goes to QStringDecoder, and a name Qt does not
        // know aborts the whole card.
        QStringDecoder decoder(charset.first().toLatin1().constData());
        if (!decoder.isValid()) {
            throw TCardFault(property.line,
                             QStringLiteral("unknown character set '%1'").arg(charset.first()));
        }
        return decoder.decode(bytes);
    }
    // Without CHARSET the value is read as UTF-8, and hasError afterwards tells whether any byte
    // sequence was invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // 2.1 files from older programs are often in Latin-1 without saying so.
        if (version21) {
            return QString::fromLatin1(bytes);
        }
        throw TCardFault(property.line, QStringLiteral("text is not UTF-8"));
    }
    return text;
}

// \n and \N become a newline, and \\, \,, \; and \: lose their backslash; any other backslash pair
// and a trailing lone backslash are kept, so a\,b\x gives a,b\x.
QString Unescape(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                result.append(QLatin1Char('\n'));
            } else if (next == QLatin1Char('\\') || next == QLatin1Char(',') ||
                       next == QLatin1Char(';') || next == QLatin1Char(':')) {
                result.append(next);
            } else {
                result.append(QLatin1Char('\\'));
                result.append(next);
            }
        } else {
            result.append(text[i]);
        }
    }
    return result;
}

// Splits at separators not escaped by a backslash, then unescapes each part.
QStringList SplitValue(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escaped pair is copied whole, backslash included, so an escaped separator does not
        // split and Unescape resolves it afterwards: Doe\;Jr;John split at ';' gives Doe;Jr and
        // John.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            current.append(text[i]);
            current.append(text[++i]);
        } else if (text[i] == separator) {
            parts.append(Unescape(current));
            current.clear();
        } else {
            current.append(text[i]);
        }
    }
    // The last part is always added, so empty text gives one empty part and value(0) is safe.
    parts.append(Unescape(current));
    return parts;
}

// A date of 3.0 or 4.0 form, the time of day dropped; null when the text is
// none or has no year (--MMDD).
QDateTime ParseDate(const QString& text) {
    QString date = text.trimmed();
    // Everything from 'T' on is cut, so 1990-05-17T08:00:00Z becomes 1990-05-17.
    date = date.left(date.indexOf(QLatin1Char('T')) < 0 ? date.size()
                                                        : date.indexOf(QLatin1Char('T')));
    // Extended form first, then basic: 19900517 fails the first pattern and matches the second,
    // while a year-less --0517 matches neither and yields a null date.
    QDate value = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!value.isValid()) {
        value = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    }
    // The date is kept at midnight; the time part of the source is never carried.
    return value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime();
}

// A UUID in any of its forms becomes the program's own 32-digit form, so that
// a card written as urn:uuid: finds its contact again.
QString NormalizedUid(const QString& text) {
    QString uid = text.trimmed();
    if (uid.startsWith(QLatin1String("urn:uuid:"), Qt::CaseInsensitive)) {
        // 9 is the length of urn:uuid:, which is matched ignoring case.
        uid = uid.mid(9);
    }
    // QUuid::fromString yields the null UUID for text it cannot read; Id128 gives 32 lower-case
    // hex digits without braces or dashes, so {12345678-9abc-def0-1234-56789abcdef0} becomes
    // 123456789abcdef0123456789abcdef0.
    const QUuid uuid = QUuid::fromString(uid);
    if (!uuid.isNull()) {
        return uuid.toString(QUuid::Id128);
    }
    // The writer turns 32 hexadecimal digits into a urn:uuid in 4.0, which
    // reads back in lower case.
    static const QRegularExpression id128(QStringLiteral("^[0-9a-fA-F]{32}$"));
    // Bare 32-digit ids not taken by the call above are matched here and lower-cased, giving the
    // same form as Id128.
    if (id128.match(uid).hasMatch()) {
        return uid.toLower();
    }
    // Any other UID is kept as written, only trimmed.
    return text.trimmed();
}

// The first matching test wins, so fax beats cell and cell beats work: TYPE=WORK,FAX gives F,
// TYPE=WORK,CELL gives M, and VOICE alone or no type gives O.
QString PhoneKind(const QSet<QString>& types) {
    if (types.contains(QStringLiteral("fax"))) {
        return QStringLiteral("F");
    }
    if (types.contains(QStringLiteral("cell")) || types.contains(QStringLiteral("mobile")) ||
        types.contains(QStringLiteral("iphone"))) {
        return QStringLiteral("M");
    }
    if (types.contains(QStringLiteral("video"))) {
        return QStringLiteral("V");
    }
    if (types.contains(QStringLiteral("work"))) {
        return QStringLiteral("W");
    }
    if (types.contains(QStringLiteral("home"))) {
        return QStringLiteral("H");
    }
    return QStringLiteral("O");
}

// Instant-messaging properties of 3.0 writers before IMPP.
bool IsImProperty(const QString& name) {
    static const QSet<QString> names = {QStringLiteral("IMPP"),
                                        QStringLiteral("X-AIM"),
                                        QStringLiteral("X-ICQ"),
                                        QStringLiteral("X-JABBER"),
                                        QStringLiteral("X-MSN"),
                                        QStringLiteral("X-QQ"),
                                        QStringLiteral("X-SKYPE"),
                                        QStringLiteral("X-YAHOO"),
                                        QStringLiteral("X-GADUGADU"),
                                        QStringLiteral("X-GOOGLE-TALK"),
                                        QStringLiteral("X-SKYPE-USERNAME")};
    return names.contains(name);
}

// Collects one card's properties into a TContact; Add is called for each property in file order
// and Finish once at END, and any of these may throw TCardFault.
class TCardBuilder {
public:
    explicit TCardBuilder(int line)
        : line_(line) {
        card_.line = line;
        card_.contact = std::make_unique<TContact>();
    }

    void SetVersion(const TProperty& property) {
        const QString version = QString::fromLatin1(property.value).trimmed();
        if (version != QLatin1String("2.1") && version != QLatin1String("3.0") &&
            version != QLatin1String("4.0")) {
            throw TCardFault(property.line,
                             QStringLiteral("unsupported vCard version '%1'").arg(version));
        }
        // VERSION may appear anywhere in the card; it only affects properties added after it,
        // because version21_ steers the Latin-1 fallback in DecodeText.
        version21_ = version == QLatin1String("2.1");
    }

    void Add(const TProperty& property) {
        if (property.name == QLatin1String("VERSION")) {
            SetVersion(property);
            return;
        }
        // A binary value comes back as none, and the property is then dropped whatever its name.
        const std::optional<QString> value = DecodeValue(property, version21_);
        if (!value) {
            return;
        }
        // Properties not named below are decoded and then ignored; a repeated single-valued
        // property such as FN or NOTE overwrites the earlier one.
        TContact& contact = *card_.contact;
        const QString& name = property.name;
        if (name == QLatin1String("N")) {
            // N is family;given;additional;prefix;suffix; given and additional names join into
            // FirstName with empty ones removed, so Doe;John;Paul;; gives FirstName John Paul.
            const QStringList parts = SplitValue(*value, QLatin1Char(';'));
            contact.LastName = parts.value(0).trimmed();
            QStringList given = {parts.value(1).trimmed(), parts.value(2).trimmed()};
            given.removeAll(QString());
            contact.FirstName = given.join(QLatin1Char(' '));
        } else if (name == QLatin1String("FN")) {
            // FN is only kept for Finish, which uses it when N gave no name.
            formattedName_ = Unescape(*value).trimmed();
        } else if (name == QLatin1String("NICKNAME")) {
            contact.NickName = Unescape(*value);
        } else if (name == QLatin1String("ORG")) {
            // Only the first ORG component, the organization name, is kept; units are dropped.
            contact.OrgName = SplitValue(*value, QLatin1Char(';')).value(0);
        } else if (name == QLatin1String("TITLE")) {
            contact.JobTitle = Unescape(*value);
        } else if (name == QLatin1String("URL")) {
            contact.Url = Unescape(*value).trimmed();
        } else if (name == QLatin1String("NOTE")) {
            contact.Note = Unescape(*value);
        } else if (name == QLatin1String("BDAY")) {
            contact.Birthday = ParseDate(Unescape(*value));
        } else if (name == QLatin1String("ANNIVERSARY") || name == QLatin1String("X-ANNIVERSARY") ||
                   name == QLatin1String("X-EVOLUTION-ANNIVERSARY") ||
                   name == QLatin1String("X-MS-ANNIVERSARY")) {
            contact.Aniversary = ParseDate(Unescape(*value));
        } else if (name == QLatin1String("CATEGORIES")) {
            // The first category becomes the card's group title; later categories are ignored.
            card_.groupTitle = SplitValue(*value, QLatin1Char(',')).value(0).trimmed();
        } else if (name == QLatin1String("UID")) {
            // An empty UID leaves UniqueID as the new contact had it.
            const QString uid = NormalizedUid(Unescape(*value));
            if (!uid.isEmpty()) {
                contact.UniqueID = uid;
            }
        } else if (name == QLatin1String("EMAIL")) {
            AddEmail(Unescape(*value).trimmed());
        } else if (name == QLatin1String("TEL")) {
            AddPhone(property, Unescape(*value).trimmed());
        } else if (IsImProperty(name)) {
            AddIm(Unescape(*value).trimmed());
        } else if (name == QLatin1String("ADR")) {
            AddAddress(property, SplitValue(*value, QLatin1Char(';')));
        }
    }

    TVCard Finish() {
        TContact& contact = *card_.contact;
        if (contact.FirstName.isEmpty() && contact.LastName.isEmpty()) {
            // Without N the formatted name is split at its last blank.
            const qsizetype blank = formattedName_.lastIndexOf(QLatin1Char(' '));
            // Mary Ann Smith gives FirstName Mary Ann and LastName Smith, while a name without a
            // blank, such as Cher, goes wholly into FirstName.
            if (blank > 0) {
                contact.FirstName = formattedName_.left(blank).trimmed();
                contact.LastName = formattedName_.mid(blank + 1).trimmed();
            } else {
                contact.FirstName = formattedName_;
            }
        }
        // Reached by a card with neither N nor FN, or with only blank ones.
        if (contact.FirstName.isEmpty() && contact.LastName.isEmpty()) {
            throw TCardFault(line_, QStringLiteral("card has no name (N or FN)"));
        }
        // Moving card_ out leaves the builder spent; ReadVCards resets it right after.
        return std::move(card_);
    }

private:
    // Slots are 1-based in arrival order: the first address gets type 1 and display order 1 and is
    // the only primary one; a fourth or later address is dropped.
    void AddEmail(const QString& address) {
        TContact& contact = *card_.contact;
        if (address.isEmpty() || contact.Emails.size() >= kSlots) {
            return;
        }
        auto email = std::make_unique<TContactEmail>();
        const int slot = static_cast<int>(contact.Emails.size()) + 1;
        email->Address = address;
        email->EmailType = QString::number(slot);
        email->DisplayOrder = slot;
        email->IsDisplay = true;
        email->IsPrimary = slot == 1;
        contact.Emails.push_back(std::move(email));
    }

    void AddPhone(const TProperty& property, QString number) {
        // tel: is the URI form used by 4.0 writers; only the number after it is stored.
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
            number = number.mid(4);
        }
        if (number.isEmpty()) {
            return;
        }
        TContact& contact = *card_.contact;
        const auto taken = [&](const QString& kind) {
            return std::any_of(contact.Phones.begin(), contact.Phones.end(),
                               [&](const auto& phone) { return phone->PhoneType == kind; });
        };
        // One number of each kind; a second one goes to "other" while it is free.
        QString kind = PhoneKind(property.Types());
        // Two cell numbers give M then O; a third cell, or any number after O is taken, is
        // dropped.
        if (taken(kind)) {
            kind = QStringLiteral("O");
            if (taken(kind)) {
                return;
            }
        }
        auto phone = std::make_unique<TContactPhone>();
        phone->PhoneNumber = number;
        phone->PhoneType = kind;
        // The editor shows displayed phones 1, 2, 3 as office, mobile and fax.
        const qsizetype shown =
            QStringList{QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("F")}.indexOf(
                kind);
        // indexOf gives -1 for other kinds, so H, V and O phones are hidden with DisplayOrder 0,
        // while W, M and F get 1, 2 and 3.
        phone->IsDisplay = shown >= 0;
        phone->DisplayOrder = shown + 1;
        contact.Phones.push_back(std::move(phone));
    }

    // Like AddEmail, but no IM is marked primary, and only the handle is kept, not which property
    // name carried it.
    void AddIm(const QString& number) {
        TContact& contact = *card_.contact;
        if (number.isEmpty() || contact.IMs.size() >= kSlots) {
            return;
        }
        auto im = std::make_unique<TContactIM>();
        const int slot = static_cast<int>(contact.IMs.size()) + 1;
        im->IMNo = number;
        im->IMType = QString::number(slot);
        im->DisplayOrder = slot;
        im->IsDisplay = true;
        contact.IMs.push_back(std::move(im));
    }

    void AddAddress(const TProperty& property, const QStringList& parts) {
        TContact& contact = *card_.contact;
        // ADR components are post-office box;extended;street;locality;region;postal code;country;
        // the box at index 0 is skipped and the next six fill fields 0 to 5.
        QStringList fields = parts.mid(1, 6);
        for (QString& field : fields) {
            field = field.trimmed();
        }
        // An ADR whose six fields are all blank adds nothing.
        if (fields.join(QString()).isEmpty()) {
            return;
        }
        const auto taken = [&](const QString& kind) {
            return std::any_of(contact.Addresses.begin(), contact.Addresses.end(),
                               [&](const auto& address) { return address->AddressType == kind; });
        };
        const QSet<QString> types = property.Types();
        // Home only when home is given without work; anything else, including no TYPE at all,
        // counts as office.
        QString kind =
            types.contains(QStringLiteral("home")) && !types.contains(QStringLiteral("work"))
                ? QStringLiteral("H")
                : QStringLiteral("W");
        // At most one office and one home address: a second of one kind moves to the other kind
        // while it is free, and a third is dropped.
        if (taken(kind)) {
            kind = kind == QLatin1String("W") ? QStringLiteral("H") : QStringLiteral("W");
            if (taken(kind)) {
                return;
            }
        }
        auto address = std::make_unique<TContactAddress>();
        address->AddressType = kind;
        address->IsDisplay = true;
        address->ExtendedAddress = fields.value(0);
        address->StreetAddress = fields.value(1);
        address->City = fields.value(2);
        address->Province = fields.value(3);
        address->PostalCode = fields.value(4);
        address->Country = fields.value(5);
        contact.Addresses.push_back(std::move(address));
    }

    // Line of BEGIN:VCARD, used for faults found in Finish.
    int line_;
    // False until VERSION:2.1 is seen, so a card without VERSION is decoded strictly as UTF-8
    // unless CHARSET says otherwise.
    bool version21_ = false;
    QString formattedName_;
    TVCard card_;
};

// The name compares exactly, since ParseProperty upper-cased it, and the value trimmed and
// ignoring case, so begin:vcard with a trailing blank counts.
bool Is(const TProperty& property, const char* name, const char* value) {
    return property.name == QLatin1String(name) &&
           property.value.trimmed().compare(value, Qt::CaseInsensitive) == 0;
}

// ----------------------------------------------------------------- writing

QString Escape(const QString& text) {
    QString result;
    result.reserve(text.size());
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QChar c : normalized) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            result.append(QLatin1Char('\\'));
            result.append(c);
        } else if (c == QLatin1Char('\n')) {
            result.append(QLatin1String("\\n"));
        } else {
            result.append(c);
        }
    }
    return result;
}

// Folds at 75 octets without cutting a UTF-8 sequence.
void AppendFolded(QByteArray& out, const QByteArray& line) {
    constexpr qsizetype kWidth = 75;
    qsizetype start = 0;
    // The first piece may take 75 octets; every continuation takes 74 after its leading blank, so
    // each physical line is at most 75 octets before CRLF.
    qsizetype width = kWidth;
    while (line.size() - start > width) {
        qsizetype end = start + width;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls before a sequence's
        // lead byte: if a two-byte character starts at octet 74, the first line gets 74 octets and
        // the character moves to the next line.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
            --end;
        }
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        width = kWidth - 1;
    }
    out += line.mid(start);
    out += "\r\n";
}

// True only when every character is of Han script; empty text is false.
bool IsHan(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c.script() == QChar::Script_Han; });
}

QString FormattedName(const TContact& contact) {
    // Chinese names are written family name first, without a blank.
    if (IsHan(contact.LastName) && IsHan(contact.FirstName)) {
        return contact.LastName + contact.FirstName;
    }
    QStringList names = {contact.FirstName, contact.LastName};
    // Empty names are dropped so a contact with only a last name gets no stray blank.
    names.removeAll(QString());
    return names.join(QLatin1Char(' '));
}

// Returns borrowed pointers ordered by key; stable_sort keeps table order among equal keys, and
// the pointers stay valid only while the contact's vectors are unchanged.
template <class Part, class Key>
std::vector<const Part*> Sorted(const std::vector<std::unique_ptr<Part>>& parts, Key key) {
    std::vector<const Part*> sorted;
    for (const auto& part : parts) {
        sorted.push_back(part.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Part* a, const Part* b) { return key(*a) < key(*b); });
    return sorted;
}

} // namespace

TVCardReadResult ReadVCards(const QByteArray& data) {
    TVCardReadResult result;
    std::optional<TCardBuilder> card;
    bool skipping = false; // inside a broken card, up to its END
    bool inBinary = false; // 2.1 base64 lines that are not indented
    int cardLine = 0;
    for (const TRawLine& raw : Unfold(data)) {
        // A blank line also ends a run of unindented 2.1 base64 data.
        if (raw.text.trimmed().isEmpty()) {
            inBinary = false;
            continue;
        }
        const std::optional<TProperty> property = ParseProperty(raw);
        if (!property) {
            // Colon-less lines after a base64 property are taken as its data and skipped.
            if (inBinary) {
                continue;
            }
            // A colon-less line inside a card breaks it: the card is reported, discarded, and
            // everything up to its END is skipped.
            if (card) {
                result.errors.push_back({raw.line, QStringLiteral("line without a colon")});
                card.reset();
                skipping = true;
            } else if (!skipping) {
                result.errors.push_back({raw.line, QStringLiteral("text outside a card")});
            }
            continue;
        }
        inBinary = false;
        if (Is(*property, "BEGIN", "VCARD")) {
            // A new BEGIN while a card is open reports the open one by its BEGIN line; emplace
            // then discards it and starts over.
            if (card) {
                result.errors.push_back({cardLine, QStringLiteral("card has no END:VCARD")});
            }
            card.emplace(raw.line);
            cardLine = raw.line;
            skipping = false;
            continue;
        }
        if (Is(*property, "END", "VCARD")) {
            // END closes the card: Finish either yields it or reports its fault, and in both cases
            // the builder is dropped and skipping ends.
            if (card) {
                try {
                    result.cards.push_back(card->Finish());
                } catch (const TCardFault& fault) {
                    result.errors.push_back(fault.Error());
                }
                card.reset();
            } else if (!skipping) {
                result.errors.push_back({raw.line, QStringLiteral("END:VCARD without BEGIN")});
            }
            skipping = false;
            continue;
        }
        if (!card) {
            // A property outside any card is reported only for the first of a run; the rest up to
            // the next BEGIN or END is skipped silently.
            if (!skipping) {
                result.errors.push_back({raw.line, QStringLiteral("text outside a card")});
                skipping = true;
            }
            continue;
        }
        try {
            card->Add(*property);
            // Checked after Add, so the base64 flag is only set when Add did not throw; the
            // unindented data lines that follow are then swallowed by the inBinary branch.
            for (const QString& encoding : property->Param("ENCODING")) {
                if (encoding.compare(QLatin1String("BASE64"), Qt::CaseInsensitive) == 0 ||
                    encoding.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) {
                    inBinary = true;
                }
            }
        } catch (const TCardFault& fault) {
            result.errors.push_back(fault.Error());
            card.reset();
            skipping = true;
        }
    }
    // Input ending inside a card reports it as missing END, and its properties are lost.
    if (card) {
        result.errors.push_back({cardLine, QStringLiteral("card has no END:VCARD")});
    }
    return result;
}

// BEGIN, VERSION, N, FN and END are always written; every other property is written only when its
// value is non-empty or its date valid.
QByteArray WriteVCard(const TContact& contact, const QString& groupTitle, TVCardVersion version) {
    const bool v4 = version == TVCardVersion::V40;
    QByteArray out;
    // line neither escapes nor checks; callers pass values already escaped and any parameters in
    // head.
    const auto line = [&](const QString& head, const QString& value) {
        AppendFolded(out, (head + QLatin1Char(':') + value).toUtf8());
    };
    const auto text = [&](const char* head, const QString& value) {
        if (!value.isEmpty()) {
            line(QLatin1String(head), Escape(value));
        }
    };
    const auto date = [&](const char* head, const QDateTime& value) {
        if (value.isValid()) {
            // 4.0 writes the basic yyyyMMdd form and 3.0 the extended one; ParseDate reads both
            // back.
            line(QLatin1String(head), value.date().toString(v4 ? QStringLiteral("yyyyMMdd")
                                                               : QStringLiteral("yyyy-MM-dd")));
        }
    };
    const auto type = [&](const char* types) {
        const QString list = QLatin1String(types);
        // 4.0 writes TYPE values in lower case and 3.0 as given; an empty list gives no parameter,
        // so an O phone carries no TYPE.
        return list.isEmpty() ? QString() : QStringLiteral(";TYPE=") + (v4 ? list.toLower() : list);
    };

    line(QStringLiteral("BEGIN"), QStringLiteral("VCARD"));
    line(QStringLiteral("VERSION"), v4 ? QStringLiteral("4.0") : QStringLiteral("3.0"));
    // Written as family;given;;; so a FirstName such as John Paul reads back into FirstName
    // unchanged.
    line(QStringLiteral("N"), Escape(contact.LastName) + QLatin1Char(';') +
                                  Escape(contact.FirstName) + QStringLiteral(";;;"));
    line(QStringLiteral("FN"), Escape(FormattedName(contact)));
    text("NICKNAME", contact.NickName);
    text("ORG", contact.OrgName);
    text("TITLE", contact.JobTitle);
    // Only the first address written, after sorting by EmailType, is marked preferred; an empty
    // address is skipped and does not take the mark.
    bool first = true;
    for (const TContactEmail* email :
         Sorted(contact.Emails, [](const TContactEmail& e) { return e.EmailType; })) {
        if (email->Address.isEmpty()) {
            continue;
        }
        QString head = QStringLiteral("EMAIL");
        if (v4) {
            head += first ? QStringLiteral(";PREF=1") : QString();
        } else {
            head +=
                first ? QStringLiteral(";TYPE=INTERNET,PREF") : QStringLiteral(";TYPE=INTERNET");
        }
        line(head, Escape(email->Address));
        first = false;
    }
    for (const TContactPhone* phone : Sorted(contact.Phones, [](const TContactPhone& p) {
             const auto at =
                 std::find_if(kPhoneKinds.begin(), kPhoneKinds.end(),
                              [&](const char* kind) { return p.PhoneType == QLatin1String(kind); });
             return at - kPhoneKinds.begin();
         })) {
        if (phone->PhoneNumber.isEmpty()) {
            continue;
        }
        const QString& kind = phone->PhoneType;
        // The reader's PhoneKind maps these back: WORK,VOICE to W, CELL to M, FAX to F, HOME,VOICE
        // to H, VIDEO to V, and no TYPE to O.
        const char* types = kind == QLatin1String("W")   ? "WORK,VOICE"
                            : kind == QLatin1String("M") ? "CELL"
                            : kind == QLatin1String("F") ? "FAX"
                            : kind == QLatin1String("H") ? "HOME,VOICE"
                            : kind == QLatin1String("V") ? "VIDEO"
                                                         : "";
        line(QStringLiteral("TEL") + type(types), Escape(phone->PhoneNumber));
    }
    // Every IM goes out as IMPP, whatever property it was read from.
    for (const TContactIM* im : Sorted(contact.IMs, [](const TContactIM& i) { return i.IMType; })) {
        text("IMPP", im->IMNo);
    }
    // Office before home; the leading empty field is the post-office box, which AddAddress skips,
    // so the six stored fields read back into the same members.
    for (const TContactAddress* address : Sorted(contact.Addresses, [](const TContactAddress& a) {
             return a.AddressType == QLatin1String("W") ? 0 : 1;
         })) {
        const QStringList fields = {QString(),
                                    Escape(address->ExtendedAddress),
                                    Escape(address->StreetAddress),
                                    Escape(address->City),
                                    Escape(address->Province),
                                    Escape(address->PostalCode),
                                    Escape(address->Country)};
        line(QStringLiteral("ADR") +
                 type(address->AddressType == QLatin1String("H") ? "HOME" : "WORK"),
             fields.join(QLatin1Char(';')));
    }
    date("BDAY", contact.Birthday);
    // 3.0 has no ANNIVERSARY, so the X- name is used; the reader takes both.
    date(v4 ? "ANNIVERSARY" : "X-ANNIVERSARY", contact.Aniversary);
    text("URL", contact.Url);
    text("NOTE", contact.Note);
    // groupTitle becomes the single category; the reader keeps only the first category anyway.
    text("CATEGORIES", groupTitle);
    static const QRegularExpression id128(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (v4 && id128.match(contact.UniqueID).hasMatch()) {
        // 4.0 wants a URI; the reader turns it back into the same id.
        QString uuid = contact.UniqueID.toLower();
        // Dashes go in from the right so earlier positions do not shift, turning 32 digits into
        // the 8-4-4-4-12 form.
        for (const int at : {20, 16, 12, 8}) {
            uuid.insert(at, QLatin1Char('-'));
        }
        line(QStringLiteral("UID"), QStringLiteral("urn:uuid:") + uuid);
    } else {
        // Other ids, and every id in 3.0, go out as escaped text; an empty id writes no UID.
        text("UID", contact.UniqueID);
    }
    line(QStringLiteral("END"), QStringLiteral("VCARD"));
    return out;
}

} // namespace tavlo
