#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/scene/scene_object.h"
#include "framework/animation/easing.h"
#include "framework/layout/size.h"

namespace vorl {

/// Moves, scales, resizes and fades its object over time. Animations run side by side; of two on
/// one value the later wins. Each starter writes its first value at once and returns an id, or -1
/// when the object lacks what it would animate. `finish` starts a frame after the target was
/// written.
class Animator2d : public Component {
public:
    /// The anchored position of an object with a rectangle, else the local position.
    int MoveTo(Vec2 target, float seconds, Easing easing = Easing::linear, Routine finish = {});
    int MoveBy(Vec2 delta, float seconds, Easing easing = Easing::linear, Routine finish = {});
    /// Keeps the y that the object has now.
    int MoveToX(float x, float seconds, Easing easing = Easing::linear);

    int ScaleTo(float target, float seconds, Easing easing = Easing::linear, Routine finish = {});
    int ScaleTo(Vec2 target, float seconds, Easing easing = Easing::linear, Routine finish = {});
    int ScaleBy(Vec2 delta, float seconds, Easing easing = Easing::linear, Routine finish = {});

    int ResizeTo(Size target, float seconds, Easing easing = Easing::linear, Routine finish = {});
    int ResizeBy(Size delta, float seconds, Easing easing = Easing::linear, Routine finish = {});

    /// The alpha of the object's image.
    int FadeTo(float alpha, float seconds, Easing easing = Easing::linear, Routine finish = {});

    /// Leaves the value where it is, and starts no finish routine.
    void StopAnimation(int animId);
    /// Stops the finish routines too.
    void StopAllAnimations();

    /// The share of the way that is left when `remaining` of the time is left: 1 at 1, 0 at 0.
    static float ProgressFactorWithTime(float remaining, Easing easing);
    static float FactorEaseIn(float remaining, float rate, Graph graph);
    static float FactorEaseOut(float remaining, float rate, Graph graph);
    static float FactorEaseInOut(float remaining, float rate, Graph graph);

    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

private:
    /// Writes the value for the share of the way that is left.
    using Writer = std::function<void(float left)>;
    enum class Property : std::uint8_t { Position, Scale, Size, Alpha };
    /// The latest animation of a property, and the frame in which it began.
    struct Latest {
        int id = 0;
        std::int64_t frame = 0;
    };

    Vec2 position() const;
    int Begin(Property property, Writer write, float seconds, Easing easing, Routine finish);
    Routine Run(Writer write, float seconds, Easing easing, Routine finish);

    std::map<int, RoutineHandle> animations_;
    std::map<Property, Latest> latest_;
    int animationId_ = 0;
};

/// The object's animator, added on first use: `Animate(*panel).MoveTo({0, 0}, 0.1f)`.
inline Animator2d& Animate(SceneObject& object) {
    return object.GetOrAdd<Animator2d>();
}
inline Animator2d& Animate(const Component& component) {
    return Animate(component.object());
}

}  // namespace vorl
