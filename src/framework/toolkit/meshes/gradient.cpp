/*
 * Evaluates colour and opacity as two independent blends and multiplies them. Colour keys count as
 * opaque and alpha keys as white, so neither disturbs the other.
 */
#include "framework/toolkit/meshes/gradient.h"

#include <set>

#include "engine/core/math.h"

namespace vorl {
namespace {

Color ValueOf(const Gradient::ColorKey& key) {
    return key.color.WithAlpha(1);
}

Color ValueOf(const Gradient::AlphaKey& key) {
    return kWhite.WithAlpha(Clamp01(key.alpha));
}

// Finds the nearest key on either side in one pass, so the keys need no sorting. `after` is
// strictly later than `before`, which keeps the divisor above zero: between keys at 0.2 and 0.6,
// time 0.3 blends by 0.25.
template <class Key>
Color Blend(const std::vector<Key>& keys, float time) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time > time && (!after || key.time < after->time)) after = &key;
    }
    if (!before) return after ? ValueOf(*after) : kWhite;
    if (!after) return ValueOf(*before);
    return Lerp(ValueOf(*before), ValueOf(*after),
                (time - before->time) / (after->time - before->time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, time) * Blend(alphaKeys, time);
}

std::vector<float> Gradient::KeyTimes() const {
    std::set<float> times;
    for (const ColorKey& key : colorKeys) times.insert(key.time);
    for (const AlphaKey& key : alphaKeys) times.insert(key.time);
    return {times.begin(), times.end()};
}

}  // namespace vorl
