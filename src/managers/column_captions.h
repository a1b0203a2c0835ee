#pragma once

#include <QStringList>

namespace tavlo {

// Column captions of the item lists, translated.
QStringList DocumentListCaptions();
QStringList DocumentListDetailedCaptions();
QStringList WorkItemListCaptions();
QStringList TransferLogCaptions();

} // namespace tavlo
