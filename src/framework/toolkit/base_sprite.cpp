/*
 * Shows one sprite of a collection as a mesh with a tint, a scale and a matching collider. Before
 * the wake the setters leave the mesh alone; OnWake retains the collection and calls ForceBuild,
 * and later changes go to the Update methods that a subclass supplies. SetPositions and SetColors
 * fill arrays from the current definition. Retains must stay paired: the one taken at wake moves
 * with a change of collection and is given back in OnDestroy.
 */
#include "framework/toolkit/base_sprite.h"

#include "framework/core/custom_debug.h"

namespace vorl {
namespace {

constexpr float kDepthPerRenderLayer = 0.01f;

using ColliderType = vexaSpriteDefinition::ColliderType;
using Retains = vexaSpriteCollectionDataRetainCount;

Outline OutlineOf(const vexaSpriteDefinition& sprite, Vec2 scale) {
    Outline outline{.closed = sprite.colliderType != ColliderType::Edge};
    // A mesh collider turns each three indices into a closed triangle: 0 1 2 2 3 0 opens a path at
    // entries 0 and 3. The other types take the definition's paths, left open for an edge.
    if (sprite.colliderType == ColliderType::Mesh) {
        for (std::size_t i = 0; i < sprite.indices.size(); ++i) {
            if (i % 3 == 0) outline.paths.emplace_back();
            outline.paths.back().emplace_back(sprite.positions.at(sprite.indices[i]));
        }
    } else {
        outline.paths = sprite.colliderPaths;
    }
    for (auto& path : outline.paths) {
        for (Vec2& point : path) point *= scale;
    }
    return outline;
}

// Stops at the shorter of the two, so surplus entries in the target keep their values.
template <class T>
void CopyWhatFits(const std::vector<T>& from, std::span<T> to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

std::optional<int> FindSpriteId(vexaSpriteCollectionData* collection, std::string_view name) {
    const int id = collection ? collection->GetSpriteIdByName(name, -1) : -1;
    if (id >= 0) return id;
    CustomDebug::LogError("SetSprite - Sprite not found in collection: " + std::string(name));
    return std::nullopt;
}

Bounds vexaBaseSprite::AdjustedMeshBounds(Bounds bounds, int renderLayer) {
    bounds.center.z = static_cast<float>(-renderLayer) * kDepthPerRenderLayer;
    return bounds;
}

const vexaSpriteDefinition* vexaBaseSprite::currentSprite() const {
    return collection_ ? collection_->GetSpriteDefinition(spriteId_) : nullptr;
}

void vexaBaseSprite::SetSprite(vexaSpriteCollectionData* newCollection, int newSpriteId) {
    // Nothing is retained yet and the id is stored unclamped; OnWake and ForceBuild make up for
    // both.
    if (!awake_) {
        collection_ = newCollection;
        spriteId_ = newSpriteId;
        return;
    }
    if (newCollection != collection_) {
        Retains::RemoveRetain(collection_, *this);
        Retains::AddRetain(newCollection, *this);
        collection_ = newCollection;
        // No clamped id is -1, so the exchange below sees a change even when the new collection is
        // shown at the same id.
        spriteId_ = -1;
    }
    const int last = newCollection ? newCollection->count() - 1 : 0;
    // With five sprites, 9 becomes 4 and -3 becomes 0. An empty collection makes last -1, and the
    // outer max still gives 0.
    const int id = std::max(std::min(newSpriteId, last), 0);
    if (std::exchange(spriteId_, id) == id) return;

    if (currentSprite()) {
        UpdateGeometry();
        UpdateMaterial();
    } else {
        MeshClear();
        setCurrentMaterial(nullptr);
    }
    CreateCollider();
    SpriteChanged.Raise(*this);
}

bool vexaBaseSprite::SetSprite(vexaSpriteCollectionData* newCollection,
                               std::string_view spriteName) {
    const auto id = FindSpriteId(newCollection, spriteName);
    if (id) SetSprite(newCollection, *id);
    return id.has_value();
}

void vexaBaseSprite::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    if (awake_) UpdateColors();
}

void vexaBaseSprite::setScale(Vec3 scale) {
    if (SameVector(scale, scale_)) return;
    scale_ = scale;
    if (awake_) UpdateVertices();
    UpdateCollider();
    SpriteChanged.Raise(*this);
}

Bounds vexaBaseSprite::Scaled(const Bounds& bounds) const {
    // A negative scale mirrors the centre but must not turn the size negative: at -2, a centre of
    // 3 goes to -6 and a size of 4 to 8.
    return {bounds.center * scale_, bounds.size * glm::abs(scale_)};
}

Bounds vexaBaseSprite::GetBounds() const {
    return currentSprite() ? Scaled(currentSprite()->bounds()) : Bounds();
}

Bounds vexaBaseSprite::GetUntrimmedBounds() const {
    return currentSprite() ? Scaled(currentSprite()->untrimmedBounds()) : Bounds();
}

void vexaBaseSprite::SetPositions(std::span<Vec3> positions, std::span<Vec3> normals,
                                  std::span<glm::vec4> tangents) const {
    const vexaSpriteDefinition* sprite = currentSprite();
    if (!sprite) return;
    for (std::size_t i = 0; i < std::min(positions.size(), sprite->positions.size()); ++i) {
        positions[i] = Shifted(sprite->positions[i] * scale_);
    }
    CopyWhatFits(sprite->normals, normals);
    CopyWhatFits(sprite->tangents, tangents);
}

void vexaBaseSprite::SetColors(std::span<Pixel> colors) const {
    const bool premultiplied = collection_ && collectionInst()->premultipliedAlpha;
    // Premultiplying scales the colour channels while alpha stays as set: red 1 at alpha 0.5
    // becomes red 0.5 at alpha 0.5, both stored as 128.
    std::ranges::fill(colors,
                      ToColor32(premultiplied ? (color_ * color_.a).WithAlpha(color_.a) : color_));
}

void vexaBaseSprite::ForceBuild() {
    if (!collection_) return;
    // An id without a definition falls back to 0; if that has none either, Build is not called.
    if (!currentSprite()) spriteId_ = 0;
    if (currentSprite()) Build();
}

void vexaBaseSprite::OnWake() {
    awake_ = true;
    cachedRenderer().sortingOrder = renderLayer;
    Retains::AddRetain(collection_, *this);
    ForceBuild();
}

void vexaBaseSprite::OnDestroy() {
    Retains::RemoveRetain(collection_, *this);
    vexaBaseMesh::OnDestroy();
    if (outlineCollider_) outlineCollider_->DestroyComponent();
}

void vexaBaseSprite::CreateCollider() {
    const ColliderType type = currentSprite() ? currentSprite()->colliderType : ColliderType::None;
    // A box asked for by NeedBoxCollider wins over the definition's outline, so at most one of the
    // two is enabled.
    const bool boxed = type == ColliderType::Box || NeedBoxCollider();
    const bool outlined = !boxed && type != ColliderType::None;
    if (boxed && !boxCollider_) boxCollider_ = object().GetOrAdd<BoxCollider>();
    if (outlined && !outlineCollider_) outlineCollider_ = object().GetOrAdd<OutlineCollider>();
    // One that an earlier sprite needed waits for the next that does.
    if (boxCollider_) boxCollider_->setEnabled(boxed);
    if (outlineCollider_) outlineCollider_->setEnabled(outlined);
    UpdateCollider();
}

void vexaBaseSprite::UpdateCollider() {
    if (boxCollider_) {
        const Bounds bounds = GetBounds();
        boxCollider_->setOffset(Vec2(bounds.center));
        boxCollider_->setHalfSize(Vec2(bounds.size) / 2.0f);
    }
    if (outlineCollider_ && currentSprite()) {
        outlineCollider_->setOutline(OutlineOf(*currentSprite(), Vec2(scale_)));
    }
}

}  // namespace vorl
