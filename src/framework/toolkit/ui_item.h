#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace vorl {

/// Feels touches on its object's collider. Of the items and masks under a finger, the nearest
/// takes the press.
class vexaUIItem : public Component {
public:
    Event<> OnDown;
    /// The finger has lifted, or slid off the item.
    Event<> OnUp;
    /// The finger that pressed has lifted, wherever it was.
    Event<> OnRelease;

    bool isPressed() const { return pressed_; }

    // For a touch, or for code that stands in for one.
    void Press();
    void Exit();
    void Release();

protected:
    void OnDisable() override { Release(); }

private:
    void OnFrame() override;

    bool pressed_ = false;
    std::optional<int> fingerId_;
};

/// Content that is moved along one axis, and tells a scroll bar where it stands.
class vexaUIScrollView : public Component {
public:
    enum class ScrollDirection { Horizontal, Vertical, None };

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    Handle<SceneObject> contentContainer;
    /// How far the content can travel.
    float contentLength = 0;
    Event<> OnContentPositionChanged;

    /// The container's local position.
    Vec2 contentPosition() const {
        return contentContainer ? contentContainer->localPosition() : Vec2(0);
    }
    /// What lies across the scroll direction is ignored.
    void setContentPosition(Vec2 position);
};

}  // namespace vorl
