/*
 * Builds XML-RPC request bodies and reads responses, around XmlRpcValue. Its scalar kinds share
 * one variant; structs and arrays share one item vector, with struct names kept in a parallel
 * list. RenderRequest walks the value tree with QXmlStreamWriter, cleaning text so the body stays
 * well-formed XML 1.0 and choosing int or i8 by range. ParseResponse decodes the bytes by
 * byte-order mark, declared encoding or UTF-8, and turns empty or non-XML bodies into error
 * results. Otherwise ResponseReader, a recursive reader over params or fault, parses the text. A
 * malformed response raises EXmlRpcError, while a server fault comes back as an error result.
 */
#include "xmlrpc.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tavlo {

// ------------------------------------------------------------------- values

XmlRpcValue::XmlRpcValue(const QString& text)
    : type_(Type::String)
    , scalar_(text) {}

// The bytes are read as UTF-8, so a literal with non-ASCII text keeps its characters.
XmlRpcValue::XmlRpcValue(const char* utf8)
    : XmlRpcValue(QString::fromUtf8(utf8)) {}

// Every integer is kept as qint64, so an int and a qint64 of the same number compare equal and
// ToInt reads both.
XmlRpcValue::XmlRpcValue(int number)
    : type_(Type::Int)
    , scalar_(qint64{number}) {}

XmlRpcValue::XmlRpcValue(qint64 number)
    : type_(Type::Int)
    , scalar_(number) {}

XmlRpcValue::XmlRpcValue(bool flag)
    : type_(Type::Bool)
    , scalar_(flag) {}

XmlRpcValue::XmlRpcValue(double number)
    : type_(Type::Double)
    , scalar_(number) {}

XmlRpcValue::XmlRpcValue(const QDateTime& moment)
    : type_(Type::DateTime)
    , scalar_(moment) {}

// The bytes are kept raw; WriteValue encodes them as base64 only when the request is written.
XmlRpcValue XmlRpcValue::Base64(const QByteArray& bytes) {
    XmlRpcValue value;
    value.type_ = Type::Base64;
    value.scalar_ = bytes;
    return value;
}

// An empty struct made here is written as an empty struct. A Nil value would be written as nil,
// even though Set would also turn it into a struct.
XmlRpcValue XmlRpcValue::Struct() {
    XmlRpcValue value;
    value.type_ = Type::Struct;
    return value;
}

// The items are copied into the value's own vector, and later Append calls add to it.
XmlRpcValue XmlRpcValue::Array(const QList<XmlRpcValue>& items) {
    XmlRpcValue value;
    value.type_ = Type::Array;
    value.items_.assign(items.begin(), items.end());
    return value;
}

// Each accessor returns a default (empty, 0, false or invalid) when the value holds another kind.
// For example, ToInt on the string "42" gives 0, not 42.
QString XmlRpcValue::ToString() const {
    const auto* text = std::get_if<QString>(&scalar_);
    return text != nullptr ? *text : QString();
}

qint64 XmlRpcValue::ToInt() const {
    const auto* number = std::get_if<qint64>(&scalar_);
    return number != nullptr ? *number : 0;
}

bool XmlRpcValue::ToBool() const {
    const auto* flag = std::get_if<bool>(&scalar_);
    return flag != nullptr && *flag;
}

double XmlRpcValue::ToDouble() const {
    const auto* number = std::get_if<double>(&scalar_);
    return number != nullptr ? *number : 0.0;
}

QDateTime XmlRpcValue::ToDateTime() const {
    const auto* moment = std::get_if<QDateTime>(&scalar_);
    return moment != nullptr ? *moment : QDateTime();
}

QByteArray XmlRpcValue::ToBytes() const {
    const auto* bytes = std::get_if<QByteArray>(&scalar_);
    return bytes != nullptr ? *bytes : QByteArray();
}

// A nil value becomes the container it is used as; any other kind cannot.
static void BecomeContainer(XmlRpcValue::Type& type, XmlRpcValue::Type wanted) {
    // A Nil value turns into the container on first use. Set on a string, or Append on a struct,
    // throws std::logic_error.
    if (type == XmlRpcValue::Type::Nil) {
        type = wanted;
    } else if (type != wanted) {
        throw std::logic_error("XmlRpcValue: member or item added to the wrong kind of value");
    }
}

// Setting a name that already exists replaces its value in place and keeps its position. Member
// order therefore stays the order in which names were first set, and lookups are linear in the
// member count.
XmlRpcValue& XmlRpcValue::Set(const QString& name, const XmlRpcValue& value) {
    BecomeContainer(type_, Type::Struct);
    const qsizetype index = names_.indexOf(name);
    if (index >= 0) {
        items_[static_cast<size_t>(index)] = value;
    } else {
        names_.append(name);
        items_.push_back(value);
    }
    return *this;
}

bool XmlRpcValue::Has(const QString& name) const {
    return type_ == Type::Struct && names_.contains(name);
}

// A missing name, or a value that is not a struct, yields a reference to one shared Nil. Chained
// lookups such as Member("a").Member("b") therefore never throw.
const XmlRpcValue& XmlRpcValue::Member(const QString& name) const {
    static const XmlRpcValue none;
    const qsizetype index = type_ == Type::Struct ? names_.indexOf(name) : -1;
    return index >= 0 ? items_[static_cast<size_t>(index)] : none;
}

XmlRpcValue& XmlRpcValue::Append(const XmlRpcValue& item) {
    BecomeContainer(type_, Type::Array);
    items_.push_back(item);
    return *this;
}

// Works for structs too, by member position, as WriteValue relies on. An index out of range yields
// the shared Nil.
const XmlRpcValue& XmlRpcValue::operator[](qsizetype index) const {
    static const XmlRpcValue none;
    return index >= 0 && index < Size() ? items_[static_cast<size_t>(index)] : none;
}

// Member names are compared in order, so two structs with the same members set in another order
// are unequal.
bool XmlRpcValue::operator==(const XmlRpcValue& other) const {
    return type_ == other.type_ && scalar_ == other.scalar_ && names_ == other.names_ &&
           items_ == other.items_;
}

// ---------------------------------------------------------------- rendering

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("XmlRpc", text);
}

// How deep a response may nest before it is refused rather than parsed.
constexpr int kMaxResponseDepth = 256;

// Characters XML 1.0 cannot carry at all become U+FFFD, so that no text can
// make the request ill-formed.
QString XmlSafe(const QString& text) {
    // U+0001 becomes U+FFFD, while tab and newline stay. A lone surrogate (a high one without its
    // low one, or a low one on its own) is replaced too; a proper pair is copied as one character.
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe.append(c);
            safe.append(text.at(++i));
        } else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) ||
                   (u >= 0xE000 && u <= 0xFFFD)) {
            safe.append(c);
        } else {
            safe.append(QChar::ReplacementCharacter);
        }
    }
    return safe;
}

// A parser turns a raw CR (LF) into LF; written as a reference it survives.
void WriteText(QXmlStreamWriter& writer, const QString& text) {
    const QString safe = XmlSafe(text);
    qsizetype start = 0;
    writer.writeCharacters(QString()); // close the start tag even for ""
    // "a\r\nb" is written as "a", then "&#13;", then "\nb". The parser turns the reference back
    // into CR, so the CRLF survives the trip.
    for (qsizetype cr = safe.indexOf(QLatin1Char('\r')); cr >= 0;
         cr = safe.indexOf(QLatin1Char('\r'), start)) {
        writer.writeCharacters(safe.mid(start, cr - start));
        writer.writeEntityReference(QStringLiteral("#13"));
        start = cr + 1;
    }
    writer.writeCharacters(safe.mid(start));
}

void WriteTextElement(QXmlStreamWriter& writer, const QString& name, const QString& text) {
    writer.writeStartElement(name);
    WriteText(writer, text);
    writer.writeEndElement();
}

// An unset date-time goes out as the zero date of the stored date format,
// the value the services have always received for it.
QString FormatIso8601(const QDateTime& moment) {
    if (!moment.isValid()) {
        return QStringLiteral("18991230T00:00:00");
    }
    // A valid moment goes out as local wall-clock time in the form yyyyMMddTHH:mm:ss with no zone
    // suffix. For example, 02:00 UTC in a UTC+2 zone is written as 04:00:00.
    return moment.toLocalTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
}

void WriteValue(QXmlStreamWriter& writer, const XmlRpcValue& value) {
    writer.writeStartElement(QStringLiteral("value"));
    switch (value.GetType()) {
    case XmlRpcValue::Type::Nil:
        writer.writeEmptyElement(QStringLiteral("nil"));
        break;
    case XmlRpcValue::Type::String:
        WriteTextElement(writer, QStringLiteral("string"), value.ToString());
        break;
    case XmlRpcValue::Type::Int: {
        const qint64 number = value.ToInt();
        // Values in the 32-bit range go out as int, larger ones as the i8 extension. For example,
        // 3000000000 gives an i8 element.
        const bool fits = number >= std::numeric_limits<qint32>::min() &&
                          number <= std::numeric_limits<qint32>::max();
        WriteTextElement(writer, fits ? QStringLiteral("int") : QStringLiteral("i8"),
                         QString::number(number));
        break;
    }
    case XmlRpcValue::Type::Bool:
        WriteTextElement(writer, QStringLiteral("boolean"),
                         value.ToBool() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case XmlRpcValue::Type::Double: {
        const double number = value.ToDouble();
        // NaN and infinities raise EXmlRpcError, which propagates out of RenderRequest, so no
        // request carrying one is produced.
        if (!std::isfinite(number)) {
            throw EXmlRpcError(Tr(
                QT_TRANSLATE_NOOP("XmlRpc", "XML-RPC cannot carry a number that is not finite")));
        }
        // Plain digits: the wire form of a double has no exponent.
        WriteTextElement(writer, QStringLiteral("double"),
                         QLocale::c().toString(number, 'f', QLocale::FloatingPointShortest));
        break;
    }
    case XmlRpcValue::Type::DateTime:
        WriteTextElement(writer, QStringLiteral("dateTime.iso8601"),
                         FormatIso8601(value.ToDateTime()));
        break;
    case XmlRpcValue::Type::Base64:
        // Encoded in one unbroken line, without line wraps.
        WriteTextElement(writer, QStringLiteral("base64"),
                         QString::fromLatin1(value.ToBytes().toBase64()));
        break;
    case XmlRpcValue::Type::Struct:
        writer.writeStartElement(QStringLiteral("struct"));
        // As in WriteText, the empty write gives an empty struct open and close tags instead of a
        // self-closed one.
        writer.writeCharacters(QString());
        // Members are written by position, with names from MemberNames and values through
        // operator[], in the order they were first set. Names are cleaned like any text.
        for (qsizetype i = 0; i < value.Size(); ++i) {
            writer.writeStartElement(QStringLiteral("member"));
            WriteTextElement(writer, QStringLiteral("name"), value.MemberNames().at(i));
            WriteValue(writer, value[i]);
            writer.writeEndElement();
        }
        writer.writeEndElement();
        break;
    case XmlRpcValue::Type::Array:
        // The data element is written even for an empty array, since ReadArray and XML-RPC both
        // expect it.
        writer.writeStartElement(QStringLiteral("array"));
        writer.writeStartElement(QStringLiteral("data"));
        writer.writeCharacters(QString());
        for (const XmlRpcValue& item : value.Items()) {
            WriteValue(writer, item);
        }
        writer.writeEndElement();
        writer.writeEndElement();
        break;
    }
    writer.writeEndElement();
}

} // namespace

QByteArray RenderRequest(const QString& method, const XmlRpcParams& params) {
    QByteArray call;
    // Written into a QByteArray, the stream is UTF-8, which matches a declaration that names no
    // encoding.
    QXmlStreamWriter writer(&call);
    writer.writeStartElement(QStringLiteral("methodCall"));
    WriteTextElement(writer, QStringLiteral("methodName"), method);
    writer.writeStartElement(QStringLiteral("params"));
    // Gives open and close params tags even when there are no parameters.
    writer.writeCharacters(QString());
    for (const XmlRpcValue& param : params) {
        writer.writeStartElement(QStringLiteral("param"));
        WriteValue(writer, param);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    // The declaration is added only after hasError is checked, so a failed write never returns a
    // partial body.
    if (writer.hasError()) {
        throw EXmlRpcError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc", "The XML-RPC request could not be written")));
    }
    // No byte-order mark: widely used servers refuse a body that starts with one.
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\r\n") + call;
}

// Same body as the two-argument form, from the call's method and params.
QByteArray RenderRequest(const XmlRpcCall& call) {
    return RenderRequest(call.method, call.params);
}

// ------------------------------------------------------------------ parsing

namespace {

// The body as text: a byte-order mark or the declaration's encoding decides,
// UTF-8 otherwise.
QString DecodeResponse(const QByteArray& body) {
    // A byte-order mark wins over any declaration; for example, a body starting with the UTF-16LE
    // mark is decoded as UTF-16.
    if (const auto bom = QStringConverter::encodingForData(body)) {
        return QStringDecoder(*bom).decode(body);
    }
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    // Only the first 256 bytes, read as Latin-1, are searched, so a declaration further in is not
    // seen. An encoding name Qt cannot decode falls back to UTF-8.
    const auto match = declaration.match(QString::fromLatin1(body.left(256)));
    if (match.hasMatch()) {
        QStringDecoder decoder(match.captured(1).toLatin1().constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    return QString::fromUtf8(body);
}

// Accepts both the basic and extended forms, yyyyMMddThh:mm:ss and yyyy-MM-ddThh:mm:ss, and drops
// fractional seconds. A zone of "+0530" gives (5 * 60 + 30) * 60 = 19800 seconds and "-05:00"
// gives -18000. Without a zone the time is local; "Z" means UTC.
QDateTime ParseIso8601(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-?(\d{2})-?(\d{2})T(\d{2}):?(\d{2}):?(\d{2})(?:[.,]\d+)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    // Month 13 or hour 25 fit the pattern's digits but fail here, giving an invalid result that
    // the caller turns into a failure.
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    const QString zone = match.captured(7);
    if (zone.isEmpty()) {
        return QDateTime(date, time, Qt::LocalTime);
    }
    if (zone == QLatin1String("Z")) {
        return QDateTime(date, time, Qt::UTC);
    }
    const QString digits = QString(zone.mid(1)).remove(QLatin1Char(':'));
    const int seconds = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60;
    return QDateTime(date, time, QTimeZone(zone.startsWith(QLatin1Char('-')) ? -seconds : seconds));
}

// Reads one response token by token. Each reading method states where it leaves the reader, and
// its callers rely on that to continue. Every shape error throws through Fail, so a half-read
// value is never returned.
class ResponseReader {
public:
    explicit ResponseReader(const QString& text)
        : reader_(text) {}

    XmlRpcResult Read() {
        XmlRpcResult result;
        ToRoot();
        // The first child of methodResponse decides the outcome: params carrying a value, or a
        // fault. An empty methodResponse fails.
        if (!reader_.readNextStartElement()) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "the response has neither params nor fault")));
        }
        if (reader_.name() == QLatin1String("params")) {
            // A params element without any param leaves the value Nil and isError false, which
            // reads as a call that returned nothing.
            if (reader_.readNextStartElement()) {
                Expect(QLatin1String("param"));
                result.value = ReadValueIn();
                reader_.skipCurrentElement(); // further params are not used
            }
        } else if (reader_.name() == QLatin1String("fault")) {
            ReadFault(result);
        } else {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "unexpected element %1")).arg(reader_.name()));
        }
        // Catches reader errors the walk itself did not stop on, such as a tag mismatch met while
        // skipping.
        if (reader_.hasError()) {
            Fail(reader_.errorString());
        }
        return result;
    }

private:
    // Every parse failure goes through here, so each has the same "could not be read" wording with
    // its detail.
    [[noreturn]] static void Fail(const QString& detail) {
        throw EXmlRpcError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc", "The XML-RPC response could not be read: %1"))
                .arg(detail));
    }

    void Expect(QLatin1String name) {
        if (reader_.name() != name) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "expected %1, found %2"))
                     .arg(name)
                     .arg(reader_.name()));
        }
    }

    // Up to the methodResponse element. A document type is refused: responses
    // have none, and its entities are a way to blow up the parse.
    void ToRoot() {
        while (!reader_.atEnd()) {
            switch (reader_.readNext()) {
            // Fail never returns, so this case does not fall into the next one.
            case QXmlStreamReader::DTD:
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a document type declaration is not allowed")));
            case QXmlStreamReader::StartElement:
                // Only the first element counts, and it must be methodResponse; an HTML page as
                // the answer fails here.
                Expect(QLatin1String("methodResponse"));
                return;
            default:
                break;
            }
        }
        // Reaching the end without any element means the text is empty of elements or malformed.
        Fail(reader_.hasError() ? reader_.errorString()
                                : Tr(QT_TRANSLATE_NOOP("XmlRpc", "no methodResponse element")));
    }

    // The value of the element the reader is in (param or fault): its one
    // value child.
    XmlRpcValue ReadValueIn() {
        // A param or fault without a value child fails, as does a first child with any other name.
        if (!reader_.readNextStartElement()) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a value is missing")));
        }
        Expect(QLatin1String("value"));
        return ReadValue(0);
    }

    void ReadFault(XmlRpcResult& result) {
        const XmlRpcValue fault = ReadValueIn();
        if (!fault.IsStruct()) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "the fault is not a struct")));
        }
        const XmlRpcValue& code = fault.Member(QStringLiteral("faultCode"));
        result.isError = true;
        // A faultCode sent as the string "403" gives 403. A non-numeric string, or a missing code,
        // gives 0. A missing faultString gives "".
        result.errorCode = static_cast<int>(code.GetType() == XmlRpcValue::Type::String
                                                ? code.ToString().trimmed().toInt()
                                                : code.ToInt());
        result.errorMessage = fault.Member(QStringLiteral("faultString")).ToString();
    }

    // The reader stands on <value>; leaves it on </value>.
    XmlRpcValue ReadValue(int depth) {
        // Each struct member and array item is one level deeper, so more than 256 nested
        // containers are refused before the recursion can grow further.
        if (depth > kMaxResponseDepth) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "values are nested too deeply")));
        }
        QString text;
        XmlRpcValue value;
        // Per XML-RPC, a value without a type element is a string. For example, a value holding
        // "abc" gives "abc", kept untrimmed.
        bool typed = false;
        for (;;) {
            switch (reader_.readNext()) {
            case QXmlStreamReader::Characters:
                // Before a type element all text is kept, whitespace included, since it may be the
                // string itself. After a type element only whitespace may follow.
                if (!typed || !reader_.isWhitespace()) {
                    if (typed) {
                        Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "text beside a typed value")));
                    }
                    text += reader_.text();
                }
                break;
            case QXmlStreamReader::StartElement:
                if (typed) {
                    Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a value holds two types")));
                }
                // Text collected before the type element may be whitespace only; anything more
                // fails.
                if (!text.trimmed().isEmpty()) {
                    Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "text beside a typed value")));
                }
                typed = true;
                value = ReadTyped(depth);
                break;
            case QXmlStreamReader::EndElement:
                // The text becomes a string only when no type element came, so an empty value
                // gives "".
                return typed ? value : XmlRpcValue(text);
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            default:
                // Any other token, including the end of the document, means the value was never
                // closed.
                Fail(reader_.hasError()
                         ? reader_.errorString()
                         : Tr(QT_TRANSLATE_NOOP("XmlRpc", "the value is cut short")));
            }
        }
    }

    QString ElementText() {
        // With ErrorOnUnexpectedElement, a child element inside a scalar fails instead of being
        // flattened into text.
        const QString text = reader_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader_.hasError()) {
            Fail(reader_.errorString());
        }
        return text;
    }

    // The reader stands on the type element; leaves it on its end.
    XmlRpcValue ReadTyped(int depth) {
        const QString type = reader_.name().toString();
        if (type == QLatin1String("string")) {
            return XmlRpcValue(ElementText());
        }
        // All three integer tags are read alike into qint64, so an int wider than 32 bits is still
        // accepted. Text outside the qint64 range fails.
        if (type == QLatin1String("int") || type == QLatin1String("i4") ||
            type == QLatin1String("i8")) {
            bool ok = false;
            const qint64 number = ElementText().trimmed().toLongLong(&ok);
            if (!ok) {
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "an integer is not a number")));
            }
            return XmlRpcValue(number);
        }
        if (type == QLatin1String("boolean")) {
            const QString flag = ElementText().trimmed();
            // Besides 1 and 0, the words "true" and "false" are also accepted.
            if (flag == QLatin1String("1") || flag == QLatin1String("true")) {
                return XmlRpcValue(true);
            }
            if (flag == QLatin1String("0") || flag == QLatin1String("false")) {
                return XmlRpcValue(false);
            }
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a boolean is neither 1 nor 0")));
        }
        if (type == QLatin1String("double")) {
            bool ok = false;
            const double number = ElementText().trimmed().toDouble(&ok);
            if (!ok) {
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a double is not a number")));
            }
            return XmlRpcValue(number);
        }
        if (type == QLatin1String("dateTime.iso8601")) {
            const QDateTime moment = ParseIso8601(ElementText());
            if (!moment.isValid()) {
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a date-time is not in ISO 8601 form")));
            }
            return XmlRpcValue(moment);
        }
        if (type == QLatin1String("base64")) {
            QByteArray encoded = ElementText().toLatin1();
            // Spaces and line breaks, e.g. from base64 wrapped at 76 columns, are removed before
            // strict decoding. Any other stray character fails.
            encoded.replace(' ', "").replace('\t', "").replace('\r', "").replace('\n', "");
            const auto decoded =
                QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) {
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a base64 value is not base64")));
            }
            return XmlRpcValue::Base64(*decoded);
        }
        if (type == QLatin1String("nil")) {
            // Any content of the nil element is skipped, and the result is the default Nil.
            reader_.skipCurrentElement();
            return {};
        }
        if (type == QLatin1String("struct")) {
            return ReadStruct(depth);
        }
        if (type == QLatin1String("array")) {
            return ReadArray(depth);
        }
        // An unknown type element fails rather than being skipped.
        Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "unknown value type %1")).arg(type));
    }

    // Name and value may come in either order within a member. A repeated name keeps the last
    // value, through Set. A member holding two values keeps the last one.
    XmlRpcValue ReadStruct(int depth) {
        XmlRpcValue result = XmlRpcValue::Struct();
        while (reader_.readNextStartElement()) {
            Expect(QLatin1String("member"));
            QString name;
            bool named = false;
            XmlRpcValue value;
            bool valued = false;
            while (reader_.readNextStartElement()) {
                if (reader_.name() == QLatin1String("name")) {
                    name = ElementText();
                    named = true;
                } else if (reader_.name() == QLatin1String("value")) {
                    value = ReadValue(depth + 1);
                    valued = true;
                } else {
                    Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "unexpected element %1 in a member"))
                             .arg(reader_.name()));
                }
            }
            // A member missing either its name or its value fails the whole response.
            if (!named || !valued) {
                Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "a struct member lacks its name or value")));
            }
            result.Set(name, value);
        }
        return result;
    }

    // The data element is required. Once its values end, skipCurrentElement moves on to the end of
    // the array, leaving the reader where ReadValue expects it after a type.
    XmlRpcValue ReadArray(int depth) {
        XmlRpcValue result = XmlRpcValue::Array();
        if (!reader_.readNextStartElement()) {
            Fail(Tr(QT_TRANSLATE_NOOP("XmlRpc", "an array lacks its data")));
        }
        Expect(QLatin1String("data"));
        while (reader_.readNextStartElement()) {
            Expect(QLatin1String("value"));
            result.Append(ReadValue(depth + 1));
        }
        reader_.skipCurrentElement(); // </array>
        return result;
    }

    QXmlStreamReader reader_;
};

} // namespace

// Empty or whitespace-only bodies, and bodies that do not contain the lowercase letters "xml"
// anywhere, become error results with the two special codes instead of exceptions.
// CheckBlogAccount reads these codes to show ResultFailureText alone.
XmlRpcResult ParseResponse(const QByteArray& body) {
    const QString text = DecodeResponse(body);
    XmlRpcResult result;
    if (text.trimmed().isEmpty()) {
        result.isError = true;
        result.errorCode = kXmlRpcEmptyResponse;
        result.errorMessage = QStringLiteral("The xml-rpc server returned a empty response");
    } else if (!text.contains(QLatin1String("xml"))) {
        result.isError = true;
        result.errorCode = kXmlRpcInvalidPayload;
        result.errorMessage = QStringLiteral("Invalid payload received from xml-rpc server");
    } else {
        // Text that is malformed, or that is XML but not an XML-RPC response, raises EXmlRpcError
        // out of ParseResponse here.
        result = ResponseReader(text).Read();
    }
    // The decoded text is attached on every path that returns, errors included, so what the server
    // sent stays available with the result.
    result.responseText = text;
    return result;
}

} // namespace tavlo
