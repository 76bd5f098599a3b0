#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/animation/tweener.h"
#include "framework/core/scriptable_singleton.h"

namespace vorl {

/// A named curve, with the end keys that it had when it was stored.
struct CurvesData {
    CurvesData() : CurvesData("<enter id>", Tweener::StraightCurve()) {}
    CurvesData(std::string name, AnimationCurve shape)
        : id(std::move(name)), curve(std::move(shape)) {
        if (curve.keys.empty()) return;
        begin = curve.keys.front();
        end = curve.keys.back();
    }

    std::string id;
    AnimationCurve curve;
    Keyframe begin;
    Keyframe end;

    static constexpr auto Fields() {
        return std::tuple{Field("id", &CurvesData::id), Field("curve", &CurvesData::curve),
                          Field("begin", &CurvesData::begin), Field("end", &CurvesData::end)};
    }
};

/// The library of curves that tweens share by name.
struct TweensCurves : ScriptableSingleton<TweensCurves> {
    std::vector<CurvesData> curves;

    static constexpr auto Fields() { return std::tuple{Field("curves", &TweensCurves::curves)}; }

    std::vector<std::string> IdList() const {
        std::vector<std::string> ids;
        for (const CurvesData& data : curves) ids.push_back(data.id);
        return ids;
    }

    bool IsCurveExists(std::string_view id) const { return FindCurve(id) != nullptr; }
    const CurvesData* FindCurve(std::string_view id) const {
        const auto found = std::ranges::find(curves, id, &CurvesData::id);
        return found == curves.end() ? nullptr : &*found;
    }

    /// A name that is taken gets "_new" appended until it is free.
    void AddCurve(std::string id, AnimationCurve curve) {
        while (GetCurve(id)) id += "_new";
        curves.emplace_back(std::move(id), std::move(curve));
    }

    /// The default curve is there even when it is not stored.
    std::optional<AnimationCurve> GetCurve(std::string_view id) const {
        if (const CurvesData* data = FindCurve(id)) return data->curve;
        if (id == Tweener::kDefaultCurveId) return Tweener::StraightCurve();
        return std::nullopt;
    }
};

}  // namespace vorl
