/*
 * Turns a definition of a sprite collection into an engine sprite and hands it to the object's
 * `SpriteRenderer`. The setters record the collection, the id and the anchor; `SetSprite`,
 * `OnWake` and `ForceBuild` lead on to `UpdateSpriteRenderer`, which does the work. That one looks
 * up the definition, takes its engine sprite from a cache that the whole game shares, and keeps
 * both the sprite and its atlas alive while the renderer points at them.
 */
#include "framework/toolkit/sprite_render_initializer.h"

#include "engine/core/per_game.h"
#include "engine/render/sprite_renderer.h"
#include "framework/toolkit/base_sprite.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

/// It is alive while the definition's collection and its texture are.
struct CachedSprite {
    Handle<vexaSpriteCollectionData> collection;
    Handle<const Texture> texture;
    std::shared_ptr<const Sprite> sprite;
};

using SpritesCache = std::map<const vexaSpriteDefinition*, CachedSprite>;

// The anchor refers to the untrimmed picture but the pivot to the trimmed one. If a picture 100
// wide has lost 40 on the left, an anchor of 0.5 gives (50 - 40) / 60, about 0.17.
Sprite MakeSprite(const vexaSpriteDefinition& definition, const Texture& texture, Vec2 anchor,
                  float pixelsPerMeter) {
    const Bounds whole = definition.untrimmedBounds();
    const Vec2 size(definition.bounds().size);
    const Vec2 trimmedOff(definition.bounds().min() - whole.min());
    const Vec2 corner = definition.uvs.front();
    return {
        .texture = &texture,
        .uv = Rect::FromCorners(corner, corner + size / Vec2(texture.width(), texture.height())),
        .size = size * (kPixelsPerUnit / pixelsPerMeter),
        .pivot = (anchor * Vec2(whole.size) - trimmedOff) / size};
}

// Guards `MakeSprite`, which reads the first uv and divides by the size on both axes.
bool HasPicture(const vexaSpriteDefinition* definition) {
    return definition && !definition->uvs.empty() && definition->boundsData.size() >= 2 &&
           definition->bounds().size.x > 0 && definition->bounds().size.y > 0 &&
           definition->materialInst;
}

// Finds the owner of a plain texture pointer. Null when neither list of the collection holds it.
std::shared_ptr<Texture> AtlasOf(const vexaSpriteCollectionData& collection,
                                 const Texture* texture) {
    for (const auto* atlases : {&collection.textures, &collection.textureInsts()}) {
        for (const auto& atlas : *atlases) {
            if (atlas.get() == texture) return atlas;
        }
    }
    return nullptr;
}

}  // namespace

void SpriteRenderInitializer::setSpriteID(int id) {
    // The lower bound comes last: an empty collection gives min(id, -1), which must still end as
    // 0. Without a collection there is no upper bound.
    spriteId_ = std::max(collection_ ? std::min(id, collection_->count() - 1) : id, 0);
}

const vexaSpriteDefinition* SpriteRenderInitializer::currentSprite() const {
    return collection_ ? collection_->GetSpriteDefinition(spriteId_) : nullptr;
}

float SpriteRenderInitializer::pixelsPerMeter() const {
    return static_cast<float>(targetPixelsPerMeter) * vexaSystem::retinaFactor();
}

void SpriteRenderInitializer::SetSprite(vexaSpriteCollectionData* newCollection, int id,
                                        std::optional<SpriteAnchor> anchor) {
    collection_ = newCollection;
    // Needs the new collection in place, as the id is clamped to its count.
    setSpriteID(id);
    anchorPoint = anchor.value_or(anchorPoint);
    UpdateSpriteRenderer();
}

bool SpriteRenderInitializer::SetSprite(vexaSpriteCollectionData* newCollection,
                                        std::string_view name, std::optional<SpriteAnchor> anchor) {
    const auto id = FindSpriteId(newCollection, name);
    if (id) SetSprite(newCollection, *id, anchor);
    return id.has_value();
}

void SpriteRenderInitializer::UpdateSpriteRenderer() {
    const vexaSpriteDefinition* definition = currentSprite();
    const bool drawable = HasPicture(definition) && targetPixelsPerMeter > 0;
    const Texture* texture = drawable ? definition->materialInst->mainTexture() : nullptr;
    shown_ = texture ? SharedSpriteOf(*definition, *texture) : nullptr;
    shownAtlas_ = texture ? AtlasOf(*collectionInst(), texture) : nullptr;
    object().GetOrAdd<SpriteRenderer>().sprite = shown_.get();
}

std::shared_ptr<const Sprite> SpriteRenderInitializer::SharedSpriteOf(
    const vexaSpriteDefinition& definition, const Texture& texture) const {
    CachedSprite& cached = PerGame<SpritesCache>()[&definition];
    // A new entry has empty handles and so is filled here. An entry is also made anew when its
    // collection or texture has changed; a change of anchor or size alone does not renew it.
    if (cached.collection != collectionInst() || cached.texture != &texture) {
        cached = {collectionInst(), texture,
                  std::make_shared<Sprite>(
                      MakeSprite(definition, texture, anchorPointVect2(), pixelsPerMeter()))};
    }
    return cached.sprite;
}

void SpriteRenderInitializer::ForceBuild() {
    if (collection_) UpdateSpriteRenderer();
}

void SpriteRenderInitializer::OnWake() {
    // An id that the collection does not have falls back to its first sprite.
    if (collection_ && !currentSprite()) spriteId_ = 0;
    ForceBuild();
}

void SpriteRenderInitializer::OnDestroy() {
    auto* renderer = object().Find<SpriteRenderer>();
    // Another component may have given the renderer a different sprite, which must stay.
    if (renderer && renderer->sprite == shown_.get()) renderer->sprite = nullptr;
}

}  // namespace vorl
