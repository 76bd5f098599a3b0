/*
 * Picks a font's platform variant, supplies the material to draw it with, and looks up glyphs and
 * kerning. Only `inst` leads to the variant; the other methods work on the very font they are
 * called on. The variant, the copied material and the dictionary's index are each made on first
 * need and then kept.
 */
#include "framework/toolkit/font_data.h"

#include "framework/toolkit/sprite_collection.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {

vexaFontData* vexaFontData::inst() {
    if (!hasPlatformData) return this;
    // The flag is set before the attempt, so a failed load is neither repeated nor reported again,
    // and later calls return null.
    if (!std::exchange(variantSought_, true)) {
        platformSpecificData_ =
            vexaSystem::LoadVariant<vexaFontData>(fontPlatforms, fontPlatformGUIDs);
        // A variant has none of its own, and two fonts that named each other would never be freed.
        if (platformSpecificData_ && platformSpecificData_->hasPlatformData)
            platformSpecificData_ = nullptr;
        if (!platformSpecificData_) Console::Alert("No variant of the font " + name + " loads");
    }
    return platformSpecificData_.get();
}

std::shared_ptr<Material> vexaFontData::materialInst() {
    const bool inAtlas = spriteCollection && !spriteCollection->inst()->materialInsts().empty();
    auto source = inAtlas ? spriteCollection->inst()->materialInsts().front() : material;
    // The packed flag and the gradient texture are set on the material, which would change
    // everything else that shares it.
    const bool needsCopy = isPacked || textureGradients || (needMaterialInstance && !inAtlas);
    if (!source || !needsCopy) return source;

    // An expired pointer locks to null and never equals `source`, so a replaced material leads to
    // a new copy.
    if (copiedMaterial_.lock() != source) {
        copiedMaterial_ = source;
        materialInst_ = std::make_shared<Material>(*source);
        materialInst_->shader.packed = isPacked;
        if (textureGradients) {
            materialInst_->SetTexture(Material::kGradientTexture, gradientTexture.get());
        }
    }
    return materialInst_;
}

const vexaFontChar& vexaFontData::Glyph(char32_t code) const {
    static const vexaFontChar kEmpty;
    const vexaFontChar* glyph = FindGlyph(code);
    if (!glyph) glyph = FindGlyph(0);
    return glyph ? *glyph : kEmpty;
}

const vexaFontChar* vexaFontData::FindGlyph(char32_t code) const {
    if (!useDictionary) return code < chars.size() ? &chars[code] : nullptr;
    // Of duplicate keys the first wins, and keys without a value are left out. Once filled, the
    // index does not notice later changes to the lists.
    if (charDict_.empty()) {
        for (std::size_t i = 0; i < std::min(charDictKeys.size(), charDictValues.size()); ++i) {
            charDict_.emplace(charDictKeys[i], i);
        }
    }
    const auto found = charDict_.find(code);
    return found == charDict_.end() ? nullptr : &charDictValues.at(found->second);
}

float vexaFontData::KerningBetween(char32_t first, char32_t second) const {
    const auto found = std::ranges::find_if(kerning, [&](const vexaFontKerning& pair) {
        return pair.c0 == static_cast<int>(first) && pair.c1 == static_cast<int>(second);
    });
    return found == kerning.end() ? 0 : found->amount;
}

}  // namespace vorl
