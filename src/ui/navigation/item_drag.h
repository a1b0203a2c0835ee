#pragma once

#include "managers/content_node.h"

#include <QString>

#include <optional>
#include <vector>

class QMimeData;

namespace tavlo::ui {

// Rows dragged out of an item list or tree: for each row its Kind, EcoId
// (key), UniqueId and Title, plus the source's class name.
inline constexpr auto kItemRowsMimeType = "application/x-tavlo-item-rows";

// New data for a QDrag (which takes it over).
QMimeData* MakeItemDrag(const QString& sourceClass, const std::vector<MicroContentNode>& rows);

struct TItemDrag {
    QString SourceClass;
    std::vector<MicroContentNode> Rows;
};

// None for foreign or malformed data.
std::optional<TItemDrag> ReadItemDrag(const QMimeData* data);

// Class names of drag sources compare without regard to case.
bool IsDragFrom(const TItemDrag& drag, const QString& sourceClass);

} // namespace tavlo::ui
