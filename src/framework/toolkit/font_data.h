#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "framework/text/localisation_manager.h"

namespace vorl {

class vexaSpriteCollectionData;

struct vexaFontChar {
    // The quad's upper left and lower right corner, from the cursor at the bottom of the line.
    Vec3 p0{0};
    Vec3 p1{0};
    Vec2 uv0{0};
    Vec2 uv1{0};
    /// The glyph lies in the atlas with its axes exchanged.
    bool flipped = false;
    /// One for each corner, in the first column of the gradient texture.
    std::vector<Vec2> gradientUv;
    float advance = 0;
    /// Of a packed font: 0 to 3 for red, green, blue and alpha.
    int channel = 0;
};

struct vexaFontKerning {
    int c0 = 0;
    int c1 = 0;
    float amount = 0;
};

/// A bitmap font, shared by `std::shared_ptr`.
struct vexaFontData : FontAsset {
    /// The font in that resource, read once while it is in use. Null when the file is missing or of
    /// another type, and, with an alert, when it is damaged.
    static std::shared_ptr<vexaFontData> Load(const std::string& path);

    int version = 2;
    float lineHeight = 0;
    /// By character code, unless `useDictionary` is set.
    std::vector<vexaFontChar> chars;
    bool useDictionary = false;
    std::vector<int> charDictKeys;
    std::vector<vexaFontChar> charDictValues;
    std::vector<vexaFontKerning> kerning;
    float largestWidth = 0;

    bool hasPlatformData = false;
    std::vector<std::string> fontPlatforms;
    std::vector<std::string> fontPlatformGUIDs;

    bool needMaterialInstance = false;
    /// The colour channels carry separate glyphs. Only the material tints them, not the text.
    bool isPacked = false;
    bool premultipliedAlpha = false;
    /// Added to every vertex.
    Vec3 resultMeshCustomOffset{0};
    /// The collection whose atlas holds the glyphs, if any.
    Handle<vexaSpriteCollectionData> spriteCollection;
    std::shared_ptr<Material> material;
    /// Keeps alive the picture that the material shows.
    std::shared_ptr<Texture> texture;
    /// With `textureGradients`: `gradientCount` columns, of which each glyph is tinted by one.
    std::shared_ptr<Texture> gradientTexture;
    bool textureGradients = false;
    int gradientCount = 1;
    Vec2 texelSize{0};
    float invOrthoSize = 1;
    float halfTargetHeight = 1;

    /// This font or its platform's variant; null when no variant loads.
    vexaFontData* inst();
    /// The first material of the sprite collection, else the font's own. A packed font and one
    /// with gradients draw with a copy of it, as does one that asks for a copy of its own.
    std::shared_ptr<Material> materialInst();

    /// Character 0 stands in for one that the font lacks, and an empty glyph for that.
    const vexaFontChar& Glyph(char32_t code) const;
    /// Of the first pair that matches; 0 without one.
    float KerningBetween(char32_t first, char32_t second) const;

private:
    const vexaFontChar* FindGlyph(char32_t code) const;

    mutable std::map<char32_t, std::size_t> charDict_;
    bool variantSought_ = false;
    std::shared_ptr<vexaFontData> platformSpecificData_;
    std::shared_ptr<Material> materialInst_;
    /// What `materialInst_` was made from: a collection's reset replaces its materials.
    std::weak_ptr<Material> copiedMaterial_;
};

}  // namespace vorl
