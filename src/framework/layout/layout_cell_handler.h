#pragma once

#include "engine/core/math.h"

namespace vorl {

enum class GUILayouterType { Horizontal, Vertical };

/// Where in its slot a cell's content stands.
enum class AnchorType { Top, Bottom, Left, Right, Center };

struct LayoutCellInfo {
    /// Of the layouter that made the slot.
    GUILayouterType type = GUILayouterType::Horizontal;
    AnchorType anchor = AnchorType::Center;
    /// In the layouter's local units.
    Rect cellRect;
};

/// For a component that fits itself into a layout cell's slot.
class ILayoutCellHandler {
public:
    virtual ~ILayoutCellHandler() = default;
    virtual void RepositionForCell(const LayoutCellInfo& info) = 0;
};

}  // namespace vorl
