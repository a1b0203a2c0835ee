#pragma once

// vCard files in and out of the address book: reads versions 2.1, 3.0 and
// 4.0, writes 3.0 and 4.0. Works on contacts in memory only; storing them is
// the manager's.

#include "address_book.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tavlo {

enum class TVCardVersion { V30, V40 };

// One card read: the contact with its parts (not attached, UniqueID from
// UID or a new one), the title of its first category, and its first line.
struct TVCard {
    std::unique_ptr<TContact> contact;
    QString groupTitle;
    int line = 0;
};

// A card that could not be read, by the line where it starts and the fault.
struct TVCardError {
    int line = 0;
    QString message;
};

struct TVCardReadResult {
    std::vector<TVCard> cards;
    std::vector<TVCardError> errors;
};

// Every card of a file; a broken one is reported and the others still read.
TVCardReadResult ReadVCards(const QByteArray& data);

// One card, folded at 75 octets, lines ended by CRLF.
QByteArray WriteVCard(const TContact& contact, const QString& groupTitle, TVCardVersion version);

} // namespace tavlo
