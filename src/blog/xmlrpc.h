#pragma once

#include "core/tavlo_error.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace tavlo {

// A call that could not be made or whose answer could not be read: the
// transport failed, the server answered with an HTTP error, the answer was
// not an XML-RPC response, or a file for a call could not be read.
class EXmlRpcError : public ETavloError {
public:
    explicit EXmlRpcError(const QString& message, int httpStatus = 0)
        : ETavloError(message)
        , httpStatus_(httpStatus) {}
    // The HTTP status of the answer; 0 when there was none.
    int HttpStatus() const noexcept { return httpStatus_; }

private:
    int httpStatus_;
};

// One XML-RPC value. Structs keep their members in the order they were added.
class XmlRpcValue {
public:
    enum class Type { Nil, String, Int, Bool, Double, DateTime, Base64, Struct, Array };

    XmlRpcValue() = default;
    XmlRpcValue(const QString& text);
    XmlRpcValue(const char* utf8);
    XmlRpcValue(int number);
    XmlRpcValue(qint64 number);
    XmlRpcValue(bool flag);
    XmlRpcValue(double number);
    XmlRpcValue(const QDateTime& moment);

    static XmlRpcValue Base64(const QByteArray& bytes);
    static XmlRpcValue Struct();
    static XmlRpcValue Array(const QList<XmlRpcValue>& items = {});

    Type GetType() const noexcept { return type_; }
    bool IsString() const noexcept { return type_ == Type::String; }
    bool IsArray() const noexcept { return type_ == Type::Array; }
    bool IsStruct() const noexcept { return type_ == Type::Struct; }

    // The scalar held; a default value when the type differs.
    QString ToString() const;
    qint64 ToInt() const;
    bool ToBool() const;
    double ToDouble() const;
    QDateTime ToDateTime() const;
    QByteArray ToBytes() const;

    // Struct members, in order. Set replaces a member of the same name in
    // place, or appends it. A nil value becomes a struct by Set and an array
    // by Append; other kinds raise std::logic_error.
    XmlRpcValue& Set(const QString& name, const XmlRpcValue& value);
    bool Has(const QString& name) const;
    const XmlRpcValue& Member(const QString& name) const; // Nil when absent
    const QStringList& MemberNames() const noexcept { return names_; }

    // Array items, or struct values in member order.
    XmlRpcValue& Append(const XmlRpcValue& item);
    const std::vector<XmlRpcValue>& Items() const noexcept { return items_; }
    qsizetype Size() const noexcept { return static_cast<qsizetype>(items_.size()); }
    const XmlRpcValue& operator[](qsizetype index) const;

    bool operator==(const XmlRpcValue& other) const;

private:
    Type type_ = Type::Nil;
    std::variant<std::monostate, QString, qint64, bool, double, QDateTime, QByteArray> scalar_;
    QStringList names_;              // struct member names
    std::vector<XmlRpcValue> items_; // array items or struct values
};

using XmlRpcParams = QList<XmlRpcValue>;

// A method name and its positional parameters.
struct XmlRpcCall {
    QString method;
    XmlRpcParams params;
};

// What a call came back with: a value, or an error with a code and message.
struct XmlRpcResult {
    bool isError = false;
    int errorCode = 0;
    QString errorMessage;
    XmlRpcValue value;
    QString responseText; // the decoded answer, for the log of failed calls

    bool IsError() const noexcept { return isError; }
};

// Error results that the call itself produces, besides the server's faults.
inline constexpr int kXmlRpcEmptyResponse = 600;
inline constexpr int kXmlRpcInvalidPayload = 601;

// The request body: the bare XML declaration, CR LF, then the methodCall, as
// UTF-8 without a byte-order mark. Date-times go out in local time without a
// zone. Raises EXmlRpcError for a double that is not finite.
QByteArray RenderRequest(const QString& method, const XmlRpcParams& params);
QByteArray RenderRequest(const XmlRpcCall& call);

// Reads a response body. A blank body gives error 600, one without "xml"
// error 601, a fault its code and string; all as results. Raises
// EXmlRpcError when the body is not a well-formed methodResponse.
XmlRpcResult ParseResponse(const QByteArray& body);

} // namespace tavlo
