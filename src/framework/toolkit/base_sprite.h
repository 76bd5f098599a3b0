#pragma once

#include <span>
#include <string_view>

#include "engine/physics/collider.h"
#include "framework/animation/tween_color.h"
#include "framework/toolkit/base_mesh.h"
#include "framework/toolkit/sprite_collection.h"

namespace vorl {

/// A mesh that shows one sprite of a collection, which it retains from its wake to its end. In a
/// template the setters only store; the sprite is built when it wakes.
class vexaBaseSprite : public vexaBaseMesh, public ISpriteCollectionForceBuild, public ITweenColor {
public:
    using Anchor = SpriteAnchor;

    /// The bounds, with their centre brought forward by the layer.
    static Bounds AdjustedMeshBounds(Bounds bounds, int renderLayer);

    /// A layout cell moves the sprite instead of stretching it.
    bool isLayoutSizeLocked = false;
    /// Becomes the renderer's sorting order at wake.
    int renderLayer = 0;
    /// Raised when the sprite or its scale has changed.
    Event<vexaBaseSprite&> SpriteChanged;

    vexaSpriteCollectionData* collection() const { return collection_; }
    vexaSpriteCollectionData* collectionInst() const {
        return collection_ ? collection_->inst() : nullptr;
    }
    int spriteId() const { return spriteId_; }
    /// Null without a collection, or with an empty one.
    const vexaSpriteDefinition* currentSprite() const;

    /// The id is clamped to the collection's. Without a collection nothing is shown.
    void SetSprite(vexaSpriteCollectionData* newCollection, int newSpriteId);
    void SetSprite(int newSpriteId) { SetSprite(collection_, newSpriteId); }
    // False, and no change, when the collection has no such sprite.
    bool SetSprite(vexaSpriteCollectionData* newCollection, std::string_view spriteName);
    bool SetSprite(std::string_view spriteName) { return SetSprite(collection_, spriteName); }

    Color color() const { return color_; }
    void setColor(Color color);
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale);

    // In the object's space, with the sprite's scale; empty without a sprite.
    virtual Bounds GetBounds() const;
    Bounds GetUntrimmedBounds() const;

    // These fill as much as the arrays hold.
    void SetPositions(std::span<Vec3> positions, std::span<Vec3> normals,
                      std::span<glm::vec4> tangents) const;
    void SetColors(std::span<Pixel> colors) const;

    bool UsesSpriteCollection(const vexaSpriteCollectionData* other) const override {
        return collection_ == other;
    }
    void ForceBuild() override;

    virtual int GetCurrentVertexCount() const = 0;
    virtual void UpdateColors() = 0;
    virtual void UpdateVertices() = 0;
    virtual void UpdateGeometry() = 0;
    virtual void UpdateMaterial() = 0;
    virtual void Build() = 0;
    /// For an editor: moves the corners of the untrimmed bounds by these amounts.
    virtual void ReshapeBounds(Vec3 /*dMin*/, Vec3 /*dMax*/) {}

    Kind tweenColorKind() const override { return Kind::Sprite; }
    Color tweenColor() const override { return color_; }
    void setTweenColor(Color color) override { setColor(color); }

protected:
    void OnWake() override;
    void OnDestroy() override;
    void RoundShiftChanged() override { UpdateVertices(); }

    /// Whether the object's box collider follows the bounds, whatever the definition says.
    virtual bool NeedBoxCollider() const { return false; }
    /// Fits the collider that `CreateCollider` has chosen to the sprite.
    virtual void UpdateCollider();
    virtual void CreateCollider();

    bool awake() const { return awake_; }

private:
    Bounds Scaled(const Bounds& bounds) const;

    Handle<vexaSpriteCollectionData> collection_;
    Color color_ = kWhite;
    Vec3 scale_{1};
    int spriteId_ = 0;
    Handle<BoxCollider> boxCollider_;
    Handle<OutlineCollider> outlineCollider_;
    bool awake_ = false;
};

/// The id of a sprite; nothing, with a line in the debug log, when the collection lacks it.
std::optional<int> FindSpriteId(vexaSpriteCollectionData* collection, std::string_view name);

}  // namespace vorl
