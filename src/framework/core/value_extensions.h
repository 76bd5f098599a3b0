#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace vorl {

/// Sums of unlike vectors have the type of the first. Only the toolkit, which the game does not
/// use, and the tests include this header.
class VectorExtension {
public:
    static Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
    static Vec3 ToVector3(Vec2 v) { return {v, 0}; }

    static Vec3 Add(Vec3 a, Vec2 b) { return a + ToVector3(b); }
    static Vec3 Sub(Vec3 a, Vec2 b) { return a - ToVector3(b); }
    static Vec2 Add(Vec2 a, Vec3 b) { return a + ToVector2(b); }
    static Vec2 Sub(Vec2 a, Vec3 b) { return a - ToVector2(b); }
};

/// A material's lightmap is in the first of the two properties that it has.
class MaterialExtension {
public:
    static constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
    static constexpr std::string_view AO_KEY = "_AO";

    static bool IsAOMaterial(const Material& mat) { return mat.HasProperty(AO_KEY); }
    static const Texture* GetLightmapTexture(const Material& mat) {
        return mat.GetTexture(Slot(mat));
    }
    /// Does nothing when it has neither.
    static void SetLightmapTexture(Material& mat, const Texture* texture) {
        if (mat.HasProperty(Slot(mat))) mat.SetTexture(Slot(mat), texture);
    }

private:
    static std::string_view Slot(const Material& mat) {
        return mat.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
    }
};

class ObjectExtension {
public:
    /// For any kind of pointer. A handle is null once its target is destroyed.
    template <class Pointer>
    static bool IsNull(const Pointer& obj) {
        return !obj;
    }
};

}  // namespace vorl
