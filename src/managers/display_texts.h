#pragma once

#include <QString>

namespace tavlo {

// Display texts of the stored codes, translated; an unknown code gives "".
QString TaskStatusText(const QString& code);
QString PriorityText(const QString& code);
QString NodeKindText(int kind);

// "0.00 KB" below 1 MiB (and for negative sizes), else "0.00 MB"; always '.'.
QString FormatFileSize(qint64 bytes);

} // namespace tavlo
