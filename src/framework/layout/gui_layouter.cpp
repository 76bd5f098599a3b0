/*
 * Splits a rectangle along one axis into slots, places a cell object at each slot's centre, and
 * hands the slot to that cell's handlers. A layouter can itself be such a handler, so a rectangle
 * given to an outer one travels down through setOccupiedPixels, UpdateLayout, Reposition and
 * RepositionForCell to the inner ones. The rectangle and the list of cells are kept until
 * ResetLayouter; a rectangle that is set also stops Initialize from falling back to the screen. A
 * root drops both when the device turns, and lays out again at the end of the frame, or after it
 * is next enabled if it was not live.
 */
#include "framework/layout/gui_layouter.h"

#include "framework/core/custom_debug.h"
#include "framework/layout/size_helper.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

using Rotation = GUILayouterRotationType;

/// The coordinate that a layouter of that type runs along.
int AxisOf(GUILayouterType type) {
    return type == GUILayouterType::Horizontal ? 0 : 1;
}

/// How a layouter's length is shared out.
struct Shares {
    // The default of remaining copies this, so length has to stay declared first and be given at
    // construction.
    float length = 0;
    /// What the cells that are not flexible leave.
    float remaining = length;
    float weights = 0;
    bool hasFlexible = false;

    void Count(const GUILayoutCell& cell) {
        if (cell.type == GUILayoutCellType::Flexible) {
            hasFlexible = true;
            weights += cell.sizeValue();
        } else {
            remaining -= std::trunc(ExtentOf(cell));
        }
    }

    // A flexible extent holds only once all cells have been counted. With a length of 1000, a
    // fixed 200 and a relative 0.25 leave 550, which weights 1 and 3 split into 137.5 and 412.5.
    float ExtentOf(const GUILayoutCell& cell) const {
        if (cell.type == GUILayoutCellType::FixedSize) return cell.sizeValue();
        if (cell.type == GUILayoutCellType::RelativeFixedSize) return cell.sizeValue() * length;
        return weights > 0 ? cell.sizeValue() * remaining / weights : 0;
    }
};

}  // namespace

void GUILayoutCell::setSizeValue(float value) {
    sizeValue_ = value;
    MultiplyRetinaSize();
}

void GUILayoutCell::Reposition(GUILayouterType layouterType, const Rect& rect) {
    receivedRect_ = rect;
    receivedType_ = layouterType;

    const int axis = AxisOf(layouterType);
    Vec2 position = object().localPosition();
    // Only the coordinate along the layouter changes; the other keeps what the object had.
    position[axis] = rect.center()[axis];
    object().setLocalPosition(position);

    if (layoutHandlers_.empty()) FindHandlers();
    // A copy keeps the loop valid should a handler cause the list to grow.
    for (Component* component : std::vector(layoutHandlers_)) {
        if (auto* handler = dynamic_cast<ILayoutCellHandler*>(component)) {
            handler->RepositionForCell({receivedType_, cellContentAnchor, receivedRect_});
        }
    }
}

GUILayouter* GUILayoutCell::layouter() const {
    return object().parent() ? object().parent()->Find<GUILayouter>() : nullptr;
}

const std::string& GUILayoutCell::cachedName() {
    if (!cachedName_) cachedName_ = object().name();
    return *cachedName_;
}

void GUILayoutCell::OnWake() {
    FindHandlers();
    MultiplyRetinaSize();
}

void GUILayoutCell::MultiplyRetinaSize() {
    // Multiplies in place, so a call needs a freshly stored value; a second one on the same value
    // would scale it again.
    if (type == GUILayoutCellType::FixedSize) sizeValue_ *= vexaSystem::retinaFactor();
}

void GUILayoutCell::FindHandlers() {
    for (const SceneObject* owner : layoutHandlerObjects) {
        auto* handler =
            owner ? dynamic_cast<Component*>(owner->Find<ILayoutCellHandler>()) : nullptr;
        if (!handler) {
            // The suffix goes onto the name as first cached, so repeated failed searches do not
            // pile it up.
            object().setName(cachedName() + "(NOT_FOUND_HANDLERS)");
            CustomDebug::LogWarning(
                "no handlers found in GUILayoutCell references, gameObject name = " + cachedName());
        } else if (std::ranges::count(layoutHandlers_, handler, &Handle<Component>::get) == 0) {
            layoutHandlers_.emplace_back(handler);
        }
    }
}

void GUILayouter::setRotationType(Rotation rotation) {
    if (!isPlaying_) rotationType_ = rotation;
}

void GUILayouter::setOccupiedPixels(const Rect& rect) {
    occupiedPixels_ = rect;
    // Only direct children are taken, and only while the list is empty: once it is filled, a child
    // added later gets no slot until ResetLayouter and another layout.
    if (cells_.empty()) {
        for (const SceneObject* child : object().children()) {
            if (auto* cell = child->Find<GUILayoutCell>()) cells_.emplace_back(cell);
        }
    }
    UpdateLayout();
}

void GUILayouter::Initialize() {
    if (occupiedPixels_) return;
    const Rotation rotation = rotationType_ == Rotation::Both
                                  ? GUIOrientationManager::CurrentRotationType()
                                  : rotationType_;
    Vec2 screen = ScreenDimensions::Extent();
    // Makes the shape agree with the rotation, so that a portrait root can be laid out while the
    // screen is wide: 2208 by 1242 becomes 1242 by 2208.
    if ((screen.x > screen.y) != (rotation == Rotation::Landscape)) std::swap(screen.x, screen.y);
    setOccupiedPixels({0, 0, screen.x, screen.y});
}

void GUILayouter::UpdateLayout() {
    if (!occupiedPixels_ || cells_.empty() || !cells_.front()) return;
    const int axis = AxisOf(type);
    // Copies, as a handler may reset this layouter.
    const std::vector cells = cells_;
    Vec2 slot = occupiedPixels_->size();

    Shares shares{.length = std::trunc(slot[axis])};
    for (const GUILayoutCell* cell : cells) {
        if (cell) shares.Count(*cell);
    }
    if (shares.hasFlexible && shares.weights <= 0 && shares.remaining > 0) {
        CustomDebug::LogError(object().name() + ": Weights for flexible cells is 0!");
    }

    const float direction = isInversed ? -1 : 1;
    float position = isInversed ? shares.length : 0;
    for (GUILayoutCell* cell : cells) {
        if (!cell) continue;
        slot[axis] = shares.ExtentOf(*cell);
        Vec2 corner = -slot / 2.0f;
        corner[axis] = isInversed ? position - slot[axis] : position;
        cell->Reposition(type, {corner.x, corner.y, slot.x, slot.y});
        // Steps by whole pixels, just as Count subtracts them, while the slot keeps its fraction:
        // after extents of 200 and 137.5 the next slot starts at 337. Inversed, a length of 1000
        // is walked down from 1000.
        position += direction * std::trunc(slot[axis]);
    }
}

void GUILayouter::ResetLayouter() {
    cells_.clear();
    occupiedPixels_.reset();
}

void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
    setOccupiedPixels(info.cellRect);
    // The cells run from the origin, so the anchor decides where in the slot that origin goes:
    // Left in a slot 300 wide moves it to -150, and a row then covers -150 to 150.
    const Vec2 half = info.cellRect.size() / 2.0f;
    switch (info.anchor) {
        case AnchorType::Top: return object().setLocalPosition({0, half.y});
        case AnchorType::Bottom: return object().setLocalPosition({0, -half.y});
        case AnchorType::Left: return object().setLocalPosition({-half.x, 0});
        case AnchorType::Right: return object().setLocalPosition({half.x, 0});
        case AnchorType::Center: return object().setLocalPosition({0, 0});
    }
}

void GUILayouter::OnWake() {
    isPlaying_ = true;
    if (isRootLayouter) {
        Listen(GUIOrientationManager::OnDeviceOrientationChanged(),
               [this](Rotation rotation) { Turn(rotation); });
    }
    ResetLayouter();
}

void GUILayouter::OnEnable() {
    if (std::exchange(isDirty_, false)) StartRoutine(InitializeAtEndOfFrame());
}

void GUILayouter::OnFirstFrame() {
    if (isRootLayouter) ShowFor(GUIOrientationManager::CurrentRotationType());
    Initialize();
}

void GUILayouter::ShowFor(Rotation rotation) {
    if (rotationType_ != Rotation::Both) object().setActive(rotationType_ == rotation);
}

void GUILayouter::Turn(Rotation rotation) {
    // Comes first because it can change whether the object is live, which decides below between
    // starting the routine and leaving that to OnEnable.
    ShowFor(rotation);
    ResetLayouter();
    if (live()) {
        StartRoutine(InitializeAtEndOfFrame());
    } else {
        isDirty_ = true;
    }
}

Routine GUILayouter::InitializeAtEndOfFrame() {
    // A rectangle that arrives before the frame ends wins, since Initialize then returns at once;
    // for the same reason a second pending routine has nothing left to do.
    co_await EndOfFrame();
    Initialize();
}

}  // namespace vorl
