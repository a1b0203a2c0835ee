#pragma once

#include "model/time_codes.h"

#include <QString>

#include <memory>

namespace tavlo {

class TPersistFactory;
class TMicroContent;

// Makes sure the year, month, ISO week and day codes of the item's creation
// date exist for its owner; new rows belong to the acting user. Returns the
// year code. Runs in the caller's transaction, or in one of its own.
std::unique_ptr<TYearCode> AssignTimeCodes(TPersistFactory* factory, const TMicroContent& item,
                                           const QString& actingUserId);

} // namespace tavlo
