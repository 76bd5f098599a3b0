#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/layout/gui_orientation_manager.h"
#include "framework/layout/layout_cell_handler.h"

namespace vorl {

class GUILayouter;

/// What a cell's size value is: pixels, a weight in what the others leave, or a fraction of the
/// layouter's length.
enum class GUILayoutCellType { FixedSize, Flexible, RelativeFixedSize };

/// One slot of the `GUILayouter` on its parent. It moves to the slot's centre, and has its handlers
/// fit themselves in.
class GUILayoutCell : public Component {
public:
    explicit GUILayoutCell(GUILayoutCellType cellType = GUILayoutCellType::FixedSize,
                           float size = 0)
        : type(cellType), sizeValue_(size) {}

    GUILayoutCellType type;
    /// The first `ILayoutCellHandler` of each is told of the slot.
    std::vector<Handle<SceneObject>> layoutHandlerObjects;
    AnchorType cellContentAnchor = AnchorType::Center;

    float sizeValue() const { return sizeValue_; }
    /// A fixed size is doubled on a retina platform, as the one that the cell wakes with is.
    void setSizeValue(float value);
    /// Takes the value as it is.
    void setFixedSizeValue(float value) { sizeValue_ = value; }

    void Reposition(GUILayouterType layouterType, const Rect& rect);
    const Rect& receivedRect() const { return receivedRect_; }
    GUILayouterType receivedType() const { return receivedType_; }

    /// Null when the parent has none.
    GUILayouter* layouter() const;
    /// The object's name when it was first asked for.
    const std::string& cachedName();
    SceneObject& cachedTransform() const { return object(); }

protected:
    void OnWake() override;
    virtual void MultiplyRetinaSize();

private:
    void FindHandlers();

    float sizeValue_;
    Rect receivedRect_;
    GUILayouterType receivedType_ = GUILayouterType::Horizontal;
    /// Each is an `ILayoutCellHandler`.
    std::vector<Handle<Component>> layoutHandlers_;
    std::optional<std::string> cachedName_;
};

/// Shares a rectangle out among the cells on its children, in a row or a column that starts at its
/// own origin. The rectangle is the screen, or the slot of the cell that it is a handler of.
class GUILayouter : public Component, public ILayoutCellHandler {
public:
    GUILayouterType type = GUILayouterType::Horizontal;
    /// A root lays out again when the device turns.
    bool isRootLayouter = false;
    /// Starts from the far end.
    bool isInversed = false;

    /// A root is active only while the device is held that way.
    GUILayouterRotationType rotationType() const { return rotationType_; }
    /// For templates: it is ignored once the layouter has woken.
    void setRotationType(GUILayouterRotationType rotation);

    const std::optional<Rect>& occupiedPixels() const { return occupiedPixels_; }
    /// Lays out at once.
    void setOccupiedPixels(const Rect& rect);

    /// Takes the whole screen, unless it has a rectangle.
    void Initialize();
    /// Destroyed cells take no room; without the first, nothing moves.
    void UpdateLayout();
    /// Forgets the rectangle and the cells.
    void ResetLayouter();
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void ShowFor(GUILayouterRotationType rotation);
    void Turn(GUILayouterRotationType rotation);
    Routine InitializeAtEndOfFrame();

    GUILayouterRotationType rotationType_ = GUILayouterRotationType::Both;
    std::vector<Handle<GUILayoutCell>> cells_;
    std::optional<Rect> occupiedPixels_;
    /// The device turned while this was not live.
    bool isDirty_ = false;
    bool isPlaying_ = false;
};

/// A mark on an object; it does nothing.
class GUILayoutUpdater : public Component {};

}  // namespace vorl
