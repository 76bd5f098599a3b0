#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/sprite.h"
#include "framework/toolkit/sprite_collection.h"

namespace vorl {

/// Has the object's `SpriteRenderer` show a sprite of a toolkit collection. All that show one
/// definition share the engine sprite that the first of them made, with its anchor and its size.
class SpriteRenderInitializer : public Component, public ISpriteCollectionForceBuild {
public:
    // The fields and the plain setters show at the next `UpdateSpriteRenderer`.

    SpriteAnchor anchorPoint = SpriteAnchor::MiddleCenter;
    int targetPixelsPerMeter = 100;

    vexaSpriteCollectionData* collection() const { return collection_; }
    void setCollection(vexaSpriteCollectionData* collection) { collection_ = collection; }
    vexaSpriteCollectionData* collectionInst() const {
        return collection_ ? collection_->inst() : nullptr;
    }
    int spriteID() const { return spriteId_; }
    /// Clamped to the collection's ids.
    void setSpriteID(int id);

    const vexaSpriteDefinition* currentSprite() const;
    std::string spriteName() const { return currentSprite() ? currentSprite()->name : ""; }
    Vec2 anchorPointVect2() const { return AnchorFraction(anchorPoint); }
    /// Twice the target on a retina platform.
    float pixelsPerMeter() const;

    // Without an anchor the present one is kept.
    void SetSprite(vexaSpriteCollectionData* newCollection, int id,
                   std::optional<SpriteAnchor> anchor = {});
    /// False, and no change, when the collection has no such sprite.
    bool SetSprite(vexaSpriteCollectionData* newCollection, std::string_view name,
                   std::optional<SpriteAnchor> anchor = {});

    void UpdateSpriteRenderer();
    bool UsesSpriteCollection(const vexaSpriteCollectionData* other) const override {
        return collection_ == other;
    }
    void ForceBuild() override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Sprite> SharedSpriteOf(const vexaSpriteDefinition& definition,
                                                 const Texture& texture) const;

    Handle<vexaSpriteCollectionData> collection_;
    int spriteId_ = 0;
    /// The renderer holds both by plain pointers.
    std::shared_ptr<const Sprite> shown_;
    std::shared_ptr<Texture> shownAtlas_;
};

}  // namespace vorl
