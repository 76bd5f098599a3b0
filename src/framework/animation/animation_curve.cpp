/*
 * Inserts keys in order of time and evaluates the curve between the two keys around a time; both
 * searches are binary and need that order.
 */
#include "framework/animation/animation_curve.h"

#include <algorithm>

namespace vorl {

bool AnimationCurve::AddKey(const Keyframe& key) {
    const auto next = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (next != keys.end() && next->time == key.time) return false;
    keys.insert(next, key);
    return true;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later. At a key's own time that key is `from`, so `t` is 0 and its
    // value comes out, and `span` is above 0.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from->value + t * span * from->outTangent) +
           t * t * ((1 + 2 * u) * to->value - u * span * to->inTangent);
}

}  // namespace vorl
