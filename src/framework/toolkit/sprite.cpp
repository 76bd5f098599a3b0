/*
 * Draws a sprite from its definition's own triangles, and makes sprites directly from textures.
 * `UpdateGeometry` sizes the vertex and colour arrays that `UpdateVertices` and `UpdateColors`
 * fill, so it has to run before either has an effect. For a bare texture, `GenerateCollection`
 * wraps the picture in a collection of one sprite on a child object; `vexaSpriteFromTexture`
 * remembers that collection and tears it down again in `Clear`.
 */
#include "framework/toolkit/sprite.h"

#include "framework/animation/tweens.h"

namespace vorl {
namespace {

/// A side shorter than this cannot be stretched to a length.
constexpr float kShortestSide = 1e-5f;

constexpr float kToFaceSeconds = 0.3f;
constexpr float kToFaceScale = 5;
constexpr float kToFaceDepth = -5;

/// The factor that makes `size` as long as `wanted`, axis by axis; 1 where it has no length.
Vec2 Stretch(Vec2 size, Vec2 wanted) {
    // A flat or empty axis keeps a factor of 1 instead of dividing by nearly zero.
    return {size.x > kShortestSide ? wanted.x / size.x : 1,
            size.y > kShortestSide ? wanted.y / size.y : 1};
}

/// A collection of one sprite, on a new child of `owner`.
vexaSpriteCollectionData& GenerateCollection(SceneObject& owner, std::shared_ptr<Texture> texture,
                                             vexaSpriteCollectionSize size, const Rect& region,
                                             Vec2 anchor) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
    if (!texture || texture->pixels().empty() || !(size.pixelsPerMeter > 0)) {
        throw std::invalid_argument("a sprite needs a picture and a positive size of its pixels");
    }
    const Vec2 pixels(texture->width(), texture->height());
    // Texture coordinates are fractions of the whole texture, while the anchor becomes a fraction
    // of the region. A region of 64 by 32 at 2 pixels per unit is 32 by 16 units, and an anchor at
    // pixel (32, 0) becomes (0.5, 0). The lower limit on the region's size keeps an empty region
    // from dividing by zero.
    auto sprite = vexaSpriteDefinition::Quad(
        "Sprite", Rect::FromCorners(region.min() / pixels, region.max() / pixels),
        region.size() / size.pixelsPerMeter, anchor / glm::max(region.size(), kShortestSide));
    sprite.material = std::make_shared<Material>();
    sprite.material->setMainTexture(texture.get());

    auto& collection = owner.AddChild("SpriteCollection").Add<vexaSpriteCollectionData>();
    collection.transient = true;
    collection.materials = {sprite.material};
    // The material was given a bare pointer, so the collection takes a share in the texture to
    // keep it alive.
    collection.textures = {std::move(texture)};
    // Moved last, because the line for `materials` still reads the sprite.
    collection.spriteDefinitions = {std::move(sprite)};
    return collection;
}

}  // namespace

vexaSprite& vexaSprite::AddComponent(SceneObject& go, vexaSpriteCollectionData* collection,
                                     int spriteId) {
    auto& sprite = go.Add<vexaSprite>();
    sprite.SetSprite(collection, spriteId);
    return sprite;
}

vexaSprite& vexaSprite::AddComponent(SceneObject& go, vexaSpriteCollectionData* collection,
                                     std::string_view spriteName) {
    auto& sprite = go.Add<vexaSprite>();
    sprite.SetSprite(collection, spriteName);
    return sprite;
}

SceneObject& vexaSprite::CreateFromTexture(std::shared_ptr<Texture> texture,
                                           vexaSpriteCollectionSize size, const Rect& region,
                                           Vec2 anchor) {
    SceneObject& go = SceneObject::Create("Sprite");
    AddComponent(go, &GenerateCollection(go, std::move(texture), size, region, anchor), 0);
    return go;
}

void vexaSprite::PlaySpriteToFaceAnimation(const vexaSprite& sprite, Color color) {
    // Gives the copy the layer, render layer and scale of the sprite it is made from; the colour
    // comes from the caller.
    const auto build = [&](SceneObject& root) {
        root.localDepth = kToFaceDepth;
        root.layer = sprite.object().layer;
        vexaSprite& copy = AddComponent(root, sprite.collection(), sprite.spriteId());
        copy.renderLayer = sprite.renderLayer;
        copy.setScale(sprite.scale());
        copy.setColor(color);
    };
    SceneObject& clone =
        Instantiate({sprite.object().name() + "(Clone)", build}, sprite.object().parent());
    TweenScale::SetScale(clone, Vec2(kToFaceScale), kToFaceSeconds);

    auto& fade = TweenColor::SetColor(clone, kClear, kToFaceSeconds);
    fade.beginColor = kWhite;
    // With the mask, white and clear serve just as the two ends of the alpha, and the copy keeps
    // the red, green and blue of `color`.
    fade.useChanelMask = TweenColor::kAlphaOnly;
    // The end of the fade also ends the copy. Without this, each call would leave an invisible
    // object under the parent.
    fade.SetOnFinishedDelegate([&clone](ITweener&) { clone.Destroy(); });
}

void vexaSprite::UpdateColors() {
    if (colors_.empty()) return;
    SetColors(colors_);
    setMeshColors32(colors_);
}

void vexaSprite::UpdateVertices() {
    const vexaSpriteDefinition* sprite = currentSprite();
    // The vertex count is the one from the last `UpdateGeometry`. A definition with a different
    // number of positions has to go through that method, or its indices would not fit the
    // vertices.
    if (vertices_.empty() || !sprite) return;
    normals_.resize(sprite->normals.size());
    tangents_.resize(sprite->tangents.size());
    SetPositions(vertices_, normals_, tangents_);

    setMeshVertices(vertices_);
    setMeshNormals(normals_);
    setMeshTangents(tangents_);
    setMeshUV(sprite->uvs);
    setMeshTriangles(sprite->indices);
    setMeshBounds(AdjustedMeshBounds(GetBounds(), renderLayer));
}

void vexaSprite::UpdateGeometry() {
    const vexaSpriteDefinition* sprite = currentSprite();
    if (!sprite) return;
    // With as many vertices as before, every array is overwritten where it is.
    if (vertices_.size() != sprite->positions.size()) MeshClear();
    vertices_.resize(sprite->positions.size());
    colors_.resize(sprite->positions.size());
    // Both calls return early on empty arrays, so they come after the resizing.
    UpdateVertices();
    UpdateColors();
}

void vexaSprite::UpdateMaterial() {
    if (currentSprite()) setCurrentMaterial(currentSprite()->materialInst);
}

void vexaSprite::Build() {
    UpdateGeometry();
    UpdateMaterial();
    CreateCollider();
}

void vexaSprite::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    const Bounds before = GetUntrimmedBounds();
    // Depth keeps its scale. A centred sprite 40 wide with -10 in `dMin.x` grows by 1.25 to 50,
    // which puts its left edge at -25; the shift of -5 then moves it to -30 and leaves the right
    // edge at 20.
    setScale(scale() * Vec3(Stretch(Vec2(before.size), Vec2(before.size + dMax - dMin)), 1));
    const Vec2 shift(before.min() + dMin - GetUntrimmedBounds().min());
    object().setLocalPosition(object().localPose().ToOuter(shift));
}

void vexaSprite::RepositionForCell(const LayoutCellInfo& info) {
    const Vec2 slot = info.cellRect.size();
    if (!isLayoutSizeLocked) {
        // The definition's size has no scale in it, so the result replaces the old scale and
        // repeated layouts do not add up. A sprite of 20 by 10 in a slot of 60 by 20 gets a scale
        // of 3 by 2; without a sprite the scale becomes 1.
        const Vec2 size = currentSprite() ? Vec2(currentSprite()->untrimmedBounds().size) : Vec2(0);
        setScale(Vec3(Stretch(size, slot), 1));
        object().setLocalPosition({0, 0});
        return;
    }
    // Half the spare space, which is how far a centred sprite can move before its edge meets the
    // slot's. A height of 40 in a slot of 100 leaves 30. It turns negative for a sprite larger
    // than the slot, and the edges still line up.
    const Vec2 room = (slot - Vec2(GetUntrimmedBounds().size)) / 2.0f;
    Vec2 position = object().localPosition();
    switch (info.anchor) {
        case AnchorType::Top: position.y = room.y; break;
        case AnchorType::Bottom: position.y = -room.y; break;
        case AnchorType::Left: position.x = -room.x; break;
        case AnchorType::Right: position.x = room.x; break;
        // Centres horizontally and leaves the height as it was; the other anchors likewise change
        // a single axis.
        case AnchorType::Center: position.x = 0; break;
    }
    object().setLocalPosition(position);
}

void vexaSpriteFromTexture::ForceBuild() {
    // Runs before the check for a texture, so that a rebuild never leaves a second generated
    // child, and a texture set to null removes the old one.
    Clear();
    if (!texture) return;
    const Vec2 pixels(texture->width(), texture->height());
    spriteCollection_ =
        GenerateCollection(object(), texture, spriteCollectionSize,
                           Rect::FromCorners({0, 0}, pixels), AnchorFraction(anchor) * pixels);
    // Looks for the base type, so a sliced sprite or progress bar already on the object is reused.
    auto* sprite = object().Find<vexaBaseSprite>();
    (sprite ? *sprite : object().Add<vexaSprite>()).SetSprite(spriteCollection_, 0);
}

void vexaSpriteFromTexture::Clear() {
    // The handle is emptied first, so a second call, such as the one from `OnDestroy`, finds
    // nothing to do.
    vexaSpriteCollectionData* generated = std::exchange(spriteCollection_, nullptr);
    if (!generated) return;
    // A sprite that has since been given another collection is left alone.
    if (auto* sprite = object().Find<vexaBaseSprite>();
        sprite && sprite->UsesSpriteCollection(generated)) {
        sprite->SetSprite(nullptr, 0);
    }
    // The object goes at the frame's end, but its picture and material go now.
    generated->DestroyMaterialInsts();
    // Assigning through the base type resets just the fields it holds, and leaves the component
    // itself intact until its object is destroyed.
    static_cast<SpriteCollectionFields&>(*generated) = {};
    generated->object().Destroy();
}

}  // namespace vorl
