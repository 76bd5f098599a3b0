/*
 * Looks up sprite definitions by id or name and prepares the textures and materials they are drawn
 * with. Lookups go through `inst`, which picks the variant for the platform, or this collection
 * itself, and runs `Init` on it once. `Init` makes textures first, then materials, then gives
 * every definition its material. `ResetPlatformData` undoes all of this, and the next call of
 * `inst` builds it again.
 */
#include "framework/toolkit/sprite_collection.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "framework/assets/texture_manager.h"
#include "framework/toolkit/slice_borders.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

/// The side of a texture that stands in for one that is not there yet, or cannot be read.
constexpr int kPlaceholderSide = 4;

// Returns a copy, so the result does not depend on the list staying as it is.
template <class T>
T AtOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

// Never returns null: a missing or unreadable picture raises an alert and yields a small
// placeholder. The atlases therefore keep the same indices as `pngTextures`.
std::shared_ptr<Texture> DecodeAtlas(const Resource* png, const std::string& collectionName) {
    if (png) {
        auto texture =
            Texture::Decode(std::vector<std::uint8_t>(png->text.begin(), png->text.end()));
        if (texture) return texture;
    }
    Console::Alert("An atlas of the sprite collection " + collectionName + " is not a picture");
    return std::make_shared<Texture>(kPlaceholderSide, kPlaceholderSide);
}

}  // namespace

vexaSpriteDefinition vexaSpriteDefinition::Quad(std::string name, const Rect& uv, Vec2 size,
                                                Vec2 anchor) {
    // The corners come as lower left, lower right, upper left, upper right, and the two triangles
    // share the diagonal from 0 to 3. Changing the order of the corners means changing these
    // indices too.
    vexaSpriteDefinition quad{.name = std::move(name), .indices = {0, 3, 1, 2, 3, 0}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // The anchor is a fraction of the size: at 0.5, a width of 32 runs from -16 to 16.
        quad.positions.emplace_back((corner - anchor) * size, 0);
        quad.uvs.push_back(uv.min() + corner * uv.size());
    }
    quad.boundsData = {Vec3((0.5f - anchor) * size, 0), Vec3(size, 0)};
    quad.untrimmedBoundsData = quad.boundsData;
    return quad;
}

Bounds vexaSpriteDefinition::bounds() const {
    // The data holds the centre and then the size. With fewer than two entries the box is measured
    // from the positions.
    return boundsData.size() < 2 ? Bounds::Around(positions) : Bounds{boundsData[0], boundsData[1]};
}

Bounds vexaSpriteDefinition::untrimmedBounds() const {
    const auto& data = untrimmedBoundsData;
    return data.size() < 2 ? bounds() : Bounds{data[0], data[1]};
}

Vec2 vexaSpriteDefinition::UvAt(Vec2 fraction, bool turned) const {
    Vec2 low = AtOr(uvs, 0, Vec2(0));
    Vec2 high = low;
    for (const Vec2 uv : uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    // The fraction is taken within the smallest box around all texture coordinates, so their order
    // does not matter. Turned, the lower left corner (0, 0) reads the picture at (0, 1), its upper
    // left.
    return glm::mix(low, high, turned ? Vec2(fraction.y, 1 - fraction.x) : fraction);
}

vexaSpriteCollectionData* vexaSpriteCollectionData::inst() {
    if (!platformSpecificData_ && hasPlatformData) {
        platformSpecificData_ = vexaSystem::LoadVariant<vexaSpriteCollectionData>(
            spriteCollectionPlatforms, spriteCollectionPlatformGUIDs);
        if (!platformSpecificData_) {
            Console::Alert("No variant of the sprite collection " + object().name() + " loads");
        }
    }
    // Also the fallback when no variant loads. As the choice is remembered, the load is not tried
    // again, nor the alert repeated, until `ResetPlatformData`.
    if (!platformSpecificData_) platformSpecificData_ = this;
    platformSpecificData_->Init();
    return platformSpecificData_;
}

int vexaSpriteCollectionData::GetSpriteIdByName(std::string_view name, int defaultValue) {
    auto& lookup = inst()->spriteNameLookupDict_;
    // The table is filled on the first search and emptied by `DestroyMaterialInsts`. Of several
    // sprites with one name, the lowest id wins, because `emplace` does not replace an entry.
    if (lookup.empty()) {
        for (int id = 0; id < count(); ++id) {
            if (IsValidSpriteId(id)) lookup.emplace(GetNameForSpriteID(id), id);
        }
    }
    const auto found = lookup.find(name);
    return found == lookup.end() ? defaultValue : found->second;
}

std::string vexaSpriteCollectionData::GetNameForSpriteID(int id) {
    const vexaSpriteDefinition* definition = GetSpriteDefinition(id);
    return definition ? definition->name : "";
}

const vexaSpriteDefinition* vexaSpriteCollectionData::GetSpriteDefinition(std::string_view name) {
    return GetSpriteDefinition(GetSpriteIdByName(name, -1));
}

const vexaSpriteDefinition* vexaSpriteCollectionData::GetSpriteDefinition(int id) {
    // The pointer leads into the vector of definitions, so it must not be kept past a change to
    // that vector.
    return id >= 0 && id < count() ? &inst()->spriteDefinitions[id] : nullptr;
}

int vexaSpriteCollectionData::firstValidDefinitionIndex() {
    for (int id = 0; id < count(); ++id) {
        if (IsValidSpriteId(id)) return id;
    }
    return -1;
}

vexaSliceBorders vexaSpriteCollectionData::GetSliceBordersForSrite(int id) {
    // Joins the names as `vexaSliceBordersCollector` keys them, such as "hud+panel". An unknown id
    // leaves the part after the plus sign empty.
    return vexaSliceBordersCollector::GetBordersForID(spriteCollectionName + "+" +
                                                      GetNameForSpriteID(id));
}

void vexaSpriteCollectionData::Init() {
    // The flag is set before the work, so a listener of the event below that calls `inst` returns
    // here instead of starting over.
    if (std::exchange(initialized_, true)) return;
    // Must come before the materials, which `InstanceOfMaterial` points at these textures.
    if (needMaterialInstance && textureInsts_.empty()) CreateTextureInsts();
    for (std::size_t i = 0; i < materials.size(); ++i)
        materialInsts_.push_back(InstanceOfMaterial(i));

    // A definition uses its own material directly unless copies are needed or it has none; then
    // `materialId` picks from `materialInsts_`. An id beyond that list falls back to its own
    // material, or the collection's.
    for (vexaSpriteDefinition& definition : spriteDefinitions) {
        const auto own = definition.material ? definition.material : material;
        const bool byId = needMaterialInstance || !definition.material;
        definition.materialInst = byId ? AtOr(materialInsts_, definition.materialId, own) : own;
    }
    if (CustomDebug::Enable) OnSpriteCollectionInitialize.Raise(*this);
}

void vexaSpriteCollectionData::CreateTextureInsts() {
    if (streamingTextures.empty()) {
        // The bytes stay, as they are all there is to make the atlas from after a reset.
        for (const auto& png : pngTextures)
            textureInsts_.push_back(DecodeAtlas(png.get(), object().name()));
    }
    // Streamed textures take precedence: the embedded pictures are decoded only when this list is
    // empty.
    for (std::size_t i = 0; i < streamingTextures.size(); ++i) {
        const auto side = [&](const std::vector<int>& sides) {
            // The sizes count only if there is one for each texture. Two widths for three textures
            // would give all three the placeholder's side.
            return sides.size() == streamingTextures.size() ? sides[i] : kPlaceholderSide;
        };
        textureInsts_.push_back(
            textureLoadAsync
                ? TextureManager::LoadTextureAsync(streamingTextures[i], textureMipMaps,
                                                   side(widthTextures), side(heightTextures))
                : TextureManager::LoadTexture(streamingTextures[i], textureMipMaps));
    }
    for (std::size_t i = 0; i < textureInsts_.size(); ++i) {
        textureInsts_[i]->name =
            fmt::format("{0}PNG_{1}_{2}", internalResourcePrefix, object().name(), i);
    }
}

std::shared_ptr<Material> vexaSpriteCollectionData::InstanceOfMaterial(std::size_t index) const {
    // Without copies the shared material itself is handed out. A null entry is passed on as null,
    // which keeps the indices in step with `materials`.
    if (!needMaterialInstance || !materials[index]) return materials[index];
    auto copy = std::make_shared<Material>(*materials[index]);
    // A material with no listed atlas uses number 0. If that atlas does not exist, the copy keeps
    // the texture of its original.
    if (const auto atlas = AtOr(textureInsts_, AtOr(materialPngTextureId, index, 0), {})) {
        copy->setMainTexture(atlas.get());
    }
    return copy;
}

void vexaSpriteCollectionData::ResetPlatformData() {
    // Raised before anything is released, so listeners still find the collection's textures and
    // materials in place.
    if (CustomDebug::Enable) OnSpriteCollectionReset.Raise(*this);
    // The chosen data may be this very collection, which is then visited twice. That does no harm,
    // since the first pass leaves both lists empty.
    for (auto* collection : {platformSpecificData_.get(), this}) {
        if (!collection) continue;
        collection->DestroyTextureInsts();
        collection->DestroyMaterialInsts();
    }
    platformSpecificData_ = nullptr;
}

void vexaSpriteCollectionData::DestroyTextureInsts() {
    // Emptying the list also lets the next `Init` create the textures again, as it does so only
    // for an empty list.
    for (const auto& texture : std::exchange(textureInsts_, {}))
        TextureManager::UnloadTexture(texture);
}

void vexaSpriteCollectionData::DestroyMaterialInsts() {
    // Without copies the list holds the shared materials themselves, so the colour is changed only
    // when copies were made.
    for (const auto& instance : std::exchange(materialInsts_, {})) {
        // A renderer may still hold the copy, and would draw it as flat colour without its atlas.
        if (instance && needMaterialInstance) instance->SetColor(Material::kColor, kClear);
    }
    // Drops the definitions' shares, so a copy that nobody else holds is freed. With the flag
    // cleared as well, the next `inst` assigns new ones.
    for (vexaSpriteDefinition& definition : spriteDefinitions) definition.materialInst = nullptr;
    spriteNameLookupDict_.clear();
    initialized_ = false;
}

}  // namespace vorl
