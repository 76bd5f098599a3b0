#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/layout/layout_cell_handler.h"
#include "framework/toolkit/base_sprite.h"

namespace vorl {

/// How the pixels of a picture become units.
struct vexaSpriteCollectionSize {
    float pixelsPerMeter = 1;
};

/// The plain sprite: the definition's own triangles.
class vexaSprite : public vexaBaseSprite, public ILayoutCellHandler {
public:
    static vexaSprite& AddComponent(SceneObject& go, vexaSpriteCollectionData* collection,
                                    int spriteId);
    static vexaSprite& AddComponent(SceneObject& go, vexaSpriteCollectionData* collection,
                                    std::string_view spriteName);

    /// A new object that shows a region of the texture, and holds the collection made for it. The
    /// region is in pixels from the texture's lower left corner, the anchor from the region's.
    static SceneObject& CreateFromTexture(std::shared_ptr<Texture> texture,
                                          vexaSpriteCollectionSize size, const Rect& region,
                                          Vec2 anchor);

    /// A copy of the sprite grows towards the viewer, fades and removes itself.
    static void PlaySpriteToFaceAnimation(const vexaSprite& sprite, Color color = kWhite);

    int GetCurrentVertexCount() const override { return static_cast<int>(vertices_.size()); }
    void UpdateColors() override;
    void UpdateVertices() override;
    void UpdateGeometry() override;
    void UpdateMaterial() override;
    void Build() override;
    void ReshapeBounds(Vec3 dMin, Vec3 dMax) override;

    /// Stretches the sprite over the slot, or, with its size locked, moves it to the slot's anchor.
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<Pixel> colors_;
};

/// Shows a whole texture through the object's sprite, which it adds if need be.
class vexaSpriteFromTexture : public Component {
public:
    std::shared_ptr<Texture> texture;
    vexaSpriteCollectionSize spriteCollectionSize;
    SpriteAnchor anchor = SpriteAnchor::MiddleCenter;

    vexaSpriteCollectionData* spriteCollection() const { return spriteCollection_; }

    /// Generates the collection anew from the fields.
    void ForceBuild();
    /// Destroys the generated collection and its material; the sprite shows nothing.
    void Clear();

protected:
    void OnWake() override { ForceBuild(); }
    void OnDestroy() override { Clear(); }

private:
    Handle<vexaSpriteCollectionData> spriteCollection_;
};

}  // namespace vorl
