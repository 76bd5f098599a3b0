#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"

namespace vorl {

/// How a material's pixels meet the picture. There are no programs: a pixel is the main texture
/// times the vertex colour times the material's `tint`.
struct Shader {
    std::string name;
    BlendMode blend = BlendMode::Alpha;
    /// The vertex colours come multiplied by their alpha.
    bool premultiplied = false;
    /// Paints nothing. The box around the mesh hides the meshes that lie behind it, but for those
    /// of an earlier render queue.
    bool depthOnly = false;
    /// Each channel of the main texture is a white shape of its own. A triangle's vertex colour
    /// does not tint, but picks one of the four.
    bool packed = false;

    bool operator==(const Shader&) const = default;
};

/// A shader and its named properties, shared by `std::shared_ptr`; copy it to get one's own. A
/// property exists once it has been set, even to no texture.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    /// A small picture that multiplies a mesh's colours, read at its second texture coordinates.
    static constexpr std::string_view kGradientTexture = "_GradientTex";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTintColor = "_TintColor";
    /// From 0, as the colours say, to 1, unseen.
    static constexpr std::string_view kTransparency = "_Transparency";

    std::string name;
    Shader shader;
    /// Decides what a depth mask hides; the drawing order is the renderer's.
    int renderQueue = 3000;

    bool HasProperty(std::string_view key) const { return properties_.contains(key); }

    // What was never set reads as 0, white, no texture, no offset and a scale of 1.
    float GetFloat(std::string_view key) const { return Read(key).number; }
    Color GetColor(std::string_view key) const { return Read(key).color; }
    /// Empty once the texture's owner has destroyed it.
    const Texture* GetTexture(std::string_view key) const { return Read(key).texture; }
    Vec2 GetTextureOffset(std::string_view key) const { return Read(key).offset; }
    Vec2 GetTextureScale(std::string_view key) const { return Read(key).scale; }

    void SetFloat(std::string_view key, float value) { Edit(key).number = value; }
    void SetColor(std::string_view key, Color value) { Edit(key).color = value; }
    void SetTexture(std::string_view key, const Texture* value) { Edit(key).texture = value; }
    void SetTextureOffset(std::string_view key, Vec2 value) { Edit(key).offset = value; }
    void SetTextureScale(std::string_view key, Vec2 value) { Edit(key).scale = value; }

    const Texture* mainTexture() const { return GetTexture(kMainTexture); }
    void setMainTexture(const Texture* texture) { SetTexture(kMainTexture, texture); }
    Color tint() const {
        return GetColor(kColor) * GetColor(kTintColor) *
               kWhite.WithAlpha(1 - Clamp01(GetFloat(kTransparency)));
    }

private:
    struct Property {
        float number = 0;
        Color color;
        Handle<const Texture> texture;
        Vec2 offset{0};
        Vec2 scale{1};
    };

    Property Read(std::string_view key) const {
        const auto found = properties_.find(key);
        return found == properties_.end() ? Property() : found->second;
    }
    Property& Edit(std::string_view key) { return properties_[std::string(key)]; }

    std::map<std::string, Property, std::less<>> properties_;
};

}  // namespace vorl
