#pragma once

#include <QIcon>

namespace tavlo::ui {

// The pictures of the address book rows (ImgLstContact16), drawn once:
// the book, a group, a contact.
enum class TContactImage { Book, Group, Contact };

const QIcon& ContactImage(TContactImage image);

} // namespace tavlo::ui
