/*
 * Packs dragged rows into one private MIME format and reads them back. The layout is a version
 * byte, the source class name and a row count, then for each row a kind byte, EcoId, UniqueId and
 * Title. Both sides pin the stream version. The reader rejects a wrong version, an oversized
 * count, a read error or leftover bytes, so a drop handler gets either the whole drag or nothing.
 */
#include "item_drag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace tavlo::ui {

namespace {

// Bumped when the layout below changes, so that old data reads as foreign.
constexpr quint8 kFormatVersion = 1;

// More rows than any list holds: a count beyond it is garbage.
constexpr quint32 kMaxRows = 10'000'000;

} // namespace

QMimeData* MakeItemDrag(const QString& sourceClass, const std::vector<MicroContentNode>& rows) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinned on both sides so the writer and reader encode strings and integers the same way.
    out.setVersion(QDataStream::Qt_6_0);
    out << kFormatVersion << sourceClass << static_cast<quint32>(rows.size());
    for (const MicroContentNode& row : rows) {
        out << static_cast<quint8>(row.Kind) << row.EcoId << row.UniqueId << row.Title;
    }
    auto* data = new QMimeData;
    data->setData(QLatin1String(kItemRowsMimeType), bytes);
    return data;
}

std::optional<TItemDrag> ReadItemDrag(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QLatin1String(kItemRowsMimeType))) {
        return std::nullopt;
    }
    const QByteArray bytes = data->data(QLatin1String(kItemRowsMimeType));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint8 version = 0;
    quint32 count = 0;
    TItemDrag drag;
    in >> version >> drag.SourceClass >> count;
    // The count is checked before the loop, so a garbage count can't drive millions of reads.
    if (in.status() != QDataStream::Ok || version != kFormatVersion || count > kMaxRows) {
        return std::nullopt;
    }
    for (quint32 i = 0; i < count; ++i) {
        quint8 kind = 0;
        MicroContentNode row;
        in >> kind >> row.EcoId >> row.UniqueId >> row.Title;
        if (in.status() != QDataStream::Ok) {
            return std::nullopt;
        }
        row.Kind = kind;
        // UniqueId2 isn't carried in the data; it is rebuilt as a copy of UniqueId.
        row.UniqueId2 = row.UniqueId;
        drag.Rows.push_back(std::move(row));
    }
    // Leftover bytes mean a layout this reader doesn't know, so the whole drag is refused.
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return drag;
}

bool IsDragFrom(const TItemDrag& drag, const QString& sourceClass) {
    // For example, "twriterposts" and "TWriterPosts" count as the same source.
    return drag.SourceClass.compare(sourceClass, Qt::CaseInsensitive) == 0;
}

} // namespace tavlo::ui
