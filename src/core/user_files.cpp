#include "user_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TUserFile", text);
}

QString SystemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Closes the descriptor however the read ends.
class TDescriptor {
public:
    explicit TDescriptor(int fd)
        : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const noexcept { return fd_; }

private:
    int fd_;
};

// How a text without a byte-order mark looks like UTF-16: its zero bytes
// stand almost all at odd (little-endian) or at even (big-endian) offsets.
std::optional<QStringConverter::Encoding> Utf16WithoutMark(const QByteArray& bytes) {
    constexpr qsizetype kLooked = 4096;
    const qsizetype n = std::min(bytes.size(), kLooked) & ~qsizetype(1);
    if (n < 4) {
        return std::nullopt;
    }
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == '\0' ? 1 : 0;
        oddZeros += bytes[i + 1] == '\0' ? 1 : 0;
    }
    const qsizetype units = n / 2;
    // Text in a Latin script has a zero byte in most units; binary files
    // have them on both sides.
    if (oddZeros * 2 >= units && evenZeros * 20 < units) {
        return QStringConverter::Utf16LE;
    }
    if (evenZeros * 2 >= units && oddZeros * 20 < units) {
        return QStringConverter::Utf16BE;
    }
    return std::nullopt;
}

// The character set a page declares in its first 1024 bytes, as browsers
// look for it: <meta charset=...> or <meta http-equiv=... content="...;
// charset=...">; "" when none.
QByteArray DeclaredCharset(const QByteArray& bytes) {
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.+-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(QString::fromLatin1(bytes.left(1024)));
    if (!match.hasMatch()) {
        return {};
    }
    QByteArray name = match.captured(1).toLatin1().toLower();
    // A page that reaches us as bytes cannot be UTF-16 by its own word, and
    // the labels of GBK name the set that contains it.
    if (name.startsWith("utf-16") || name.startsWith("utf16")) {
        return "utf-8";
    }
    if (name == "gb2312" || name == "gbk" || name == "x-gbk" || name == "chinese" ||
        name == "csgb2312" || name == "gb_2312-80") {
        return "gb18030";
    }
    if (name == "x-user-defined") {
        return "windows-1252";
    }
    return name;
}

// Through the C library where Qt lacks the set; none when neither knows it.
// A byte that does not decode becomes U+FFFD.
std::optional<QString> DecodeWithIconv(const QByteArray& bytes, const QByteArray& charset) {
    iconv_t converter = iconv_open("UTF-16LE", charset.constData());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // One input byte never gives more than two output bytes.
    QByteArray out(bytes.size() * 2 + 8, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* to = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            break;
        }
        // A broken sequence: a replacement character, then on after its first byte.
        if (outLeft < 2) {
            break;
        }
        *to++ = static_cast<char>(0xFD);
        *to++ = static_cast<char>(0xFF);
        outLeft -= 2;
        ++in;
        --inLeft;
    }
    iconv(converter, nullptr, nullptr, &to, &outLeft);
    iconv_close(converter);
    const auto length = static_cast<qsizetype>((to - out.constData()) / 2);
    return QString(reinterpret_cast<const QChar*>(out.constData()), length);
}

std::optional<QString> DecodeAs(const QByteArray& bytes, const QByteArray& charset) {
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid()) {
        return decoder.decode(bytes);
    }
    return DecodeWithIconv(bytes, charset);
}

} // namespace

TUserFileRead ReadUserFile(const QString& path, qint64 maxBytes, TOversize oversize) {
    TUserFileRead result;
    // Non-blocking: opening a FIFO for reading would otherwise wait for a
    // writer; no controlling terminal taken from a terminal device.
    const TDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        result.error = SystemError(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = SystemError(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = Tr(QT_TRANSLATE_NOOP("TUserFile", "is a folder, not a file"));
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error =
            Tr(QT_TRANSLATE_NOOP("TUserFile", "is not a regular file (a device, pipe or socket)"));
        return result;
    }
    const QString tooLarge =
        Tr(QT_TRANSLATE_NOOP("TUserFile", "is larger than %1 MB")).arg(MegaBytes(maxBytes));
    if (oversize == TOversize::Refuse && info.st_size > maxBytes) {
        result.error = tooLarge;
        return result;
    }
    // The size may change while it is read: never more than the bound and one byte.
    const qint64 wanted = maxBytes + 1;
    result.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(info.st_size, maxBytes) + 1));
    constexpr qint64 kChunk = 1 << 20;
    while (result.bytes.size() < wanted) {
        const qint64 chunk = std::min(kChunk, wanted - result.bytes.size());
        const qsizetype at = result.bytes.size();
        result.bytes.resize(at + static_cast<qsizetype>(chunk));
        const ssize_t read = ::read(fd.Get(), result.bytes.data() + at, static_cast<size_t>(chunk));
        if (read < 0) {
            if (errno == EINTR) {
                result.bytes.resize(at);
                continue;
            }
            const int code = errno;
            result.bytes.clear();
            result.error = SystemError(code);
            return result;
        }
        result.bytes.resize(at + read);
        if (read == 0) {
            break;
        }
    }
    if (result.bytes.size() > maxBytes) {
        if (oversize == TOversize::Refuse) {
            result.bytes.clear();
            result.error = tooLarge;
            return result;
        }
        result.bytes.truncate(static_cast<qsizetype>(maxBytes));
    }
    return result;
}

QString DecodeFileText(const QByteArray& bytes) {
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked &&
        (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
         bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    if (const auto utf16 = Utf16WithoutMark(bytes)) {
        QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    const QByteArray declared = DeclaredCharset(bytes);
    if (!declared.isEmpty() && declared != "utf-8" && declared != "utf8") {
        if (auto text = DecodeAs(bytes, declared)) {
            return *text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return QString::fromLocal8Bit(bytes);
}

} // namespace tavlo
