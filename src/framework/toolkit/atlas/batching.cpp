/*
 * Draws the meshes of objects that share a material as one combined mesh. A tmBatchObject asks the
 * tmBatchingManager for a place, and the manager finds or makes a tmBatchedInstance for its root
 * and material. On each flush the manager passes the drawing order to the instances, which pick
 * the parts that can be drawn together, mark their renderers through `drawnBy`, and rebuild the
 * mesh if something differs. A part and its instance refer to each other, and Add and Remove keep
 * the two sides in step.
 */
#include "framework/toolkit/atlas/batching.h"

#include "framework/toolkit/atlas/texture_render.h"
#include "framework/toolkit/atlas/tm_settings.h"

namespace vorl {
namespace {

/// After the texts and the atlas render objects have been rebuilt.
constexpr int kHookOrder = 300;

}  // namespace

void tmBatchObject::setBatchingType(tmBatchingType type) {
    if (type == batchingType_) return;
    // Leave, not Unbatch, as Unbatch would keep a Static object in its instance.
    Leave();
    batchingType_ = type;
    Batch();
}

void tmBatchObject::setRoot(SceneObject* root) {
    root_ = root;
    if (batched()) Rebuild();
}

tmTextureRenderBase* tmBatchObject::textureRender() const {
    return object().Find<tmTextureRenderBase>();
}

bool tmBatchObject::isMovable() const {
    return batchingType_ == tmBatchingType::Dynamic || batchingType_ == tmBatchingType::Skinning;
}

void tmBatchObject::Batch() {
    if (!live() || batchingType_ == tmBatchingType::None || !tmSettings::Instance()->batching)
        return;
    if (auto* manager = tmBatchingManager::Instance()) manager->BatchObject(*this);
}

void tmBatchObject::Unbatch() {
    if (isMovable()) Leave();
}

void tmBatchObject::Rebuild() {
    if (!isMovable()) return;
    Unbatch();
    Batch();
}

void tmBatchObject::MarkMeshModified() {
    if (batchInstance_) batchInstance_->MarkModified(*this);
}

void tmBatchObject::OnEnable() {
    // An atlas render object batches once it has its material.
    if (!textureRender()) Rebuild();
}

void tmBatchObject::Leave() {
    if (batchInstance_) batchInstance_->Remove(*this);
}

void tmBatchedInstance::OnWake() {
    object().Add<MeshFilter>().sharedMesh = combined_;
    renderer_ = object().Add<MeshRenderer>();
    renderer_->setSharedMaterial(material_);
    // It has no turn of its own: the parts name it as what draws them.
    renderer_->setEnabled(false);
}

// Each Remove erases an entry, so the loop ends, and it clears `drawnBy`, so the parts draw
// themselves again.
void tmBatchedInstance::OnDestroy() {
    while (!parts_.empty()) Remove(*parts_.begin()->first);
}

void tmBatchedInstance::Add(tmBatchObject& part) {
    part.Leave();
    part.batchInstance_ = this;
    MarkModified(part);
}

void tmBatchedInstance::Remove(tmBatchObject& part) {
    const auto found = parts_.find(&part);
    if (found == parts_.end()) return;
    // Subtracts the count on record, not the mesh's present one, which may have changed since.
    vertexCount_ -= found->second;
    parts_.erase(found);
    part.batchInstance_ = nullptr;
    if (part.renderer()) part.renderer()->drawnBy = nullptr;
    modified_ = true;
}

void tmBatchedInstance::MarkModified(tmBatchObject& part) {
    const int vertices = part.mesh() ? part.mesh()->vertexCount() : 0;
    // Adds just the difference: a part counted with 4 vertices that now has 6 adds 2. For a new
    // part the record starts at 0, so all its vertices are added.
    vertexCount_ += vertices - std::exchange(parts_[&part], vertices);
    modified_ = true;
}

bool tmBatchedInstance::CanDrawFor(const Renderer& renderer) const {
    const auto* part = renderer.object().Find<tmBatchObject>();
    return part && part->batchInstance() == this && part->renderer() == &renderer && part->mesh() &&
           part->renderer()->sharedMaterials.size() == 1 && part->material() == material_;
}

tmBatchedInstance::Placement tmBatchedInstance::PlacementOf(const MeshRenderer& renderer) const {
    const Pose own = object().drawnPose();
    const Pose pose = renderer.object().drawnPose();
    // Maps a direction, not a point, so the instance's position is left out.
    const auto axis = [&](Vec2 unit) {
        return Pose{.angle = own.angle, .scale = own.scale}.ToInner(
            Rotate(unit * pose.scale, pose.angle));
    };
    return {renderer.mesh(),
            {own.ToInner(pose.position), axis({1, 0}), axis({0, 1})},
            renderer.object().depth() - object().depth()};
}

void tmBatchedInstance::Flush(std::span<Renderer* const> drawingOrder) {
    // Cleared before the early return below, so that under a flat scale the parts draw themselves.
    for (const auto& entry : parts_) {
        if (MeshRenderer* own = entry.first->renderer()) own->drawnBy = nullptr;
    }
    // Nothing can be placed in a space that has been scaled flat.
    const Vec2 scale = object().drawnPose().scale;
    if (!renderer_ || scale.x * scale.y == 0) return;

    std::vector<Placement> placements;
    std::vector<const Renderer*> overtaken;
    for (Renderer* renderer : drawingOrder) {
        const auto* part = CanDrawFor(*renderer) ? static_cast<MeshRenderer*>(renderer) : nullptr;
        const Rect area = part ? part->drawnArea() : Rect();
        const auto isCovered = [&](const Renderer* other) { return other->MayShowIn(area); };
        // The combined mesh is drawn in the turn of the first part placed, so whatever comes later
        // and is not in it gets overtaken. In the order A, X, B, with A placed and X foreign, B
        // joins A only if X cannot show in B's area; otherwise B would end up under X.
        if (part && std::ranges::none_of(overtaken, isCovered)) {
            renderer->drawnBy = renderer_;
            placements.push_back(PlacementOf(*part));
        } else if (!placements.empty()) {
            overtaken.push_back(renderer);
        }
    }
    // The exchange comes first so that the flag is cleared even when the placements differ.
    if (!std::exchange(modified_, false) && placements == placements_) return;
    placements_ = std::move(placements);
    Recombine();
}

void tmBatchedInstance::Recombine() {
    Mesh& all = *combined_;
    all.vertices.clear();
    all.uv.clear();
    all.uv2.clear();
    all.colors.clear();
    all.subMeshes.resize(1);
    all.subMeshes.front().clear();

    for (const Placement& part : placements_) {
        const Mesh& mesh = *part.mesh;
        if (mesh.subMeshes.empty()) continue;
        // Must run before this mesh's vertices are added, while vertexCount() is still their
        // offset: after a mesh of 4 vertices, index 2 becomes 6.
        for (const int index : mesh.subMeshes.front())
            all.subMeshes.front().push_back(all.vertexCount() + index);
        for (const Vec3 vertex : mesh.vertices) {
            // The 1 picks up the origin column, so this is the origin plus x and y times the two
            // axes.
            all.vertices.emplace_back(part.frame * Vec3(1, vertex.x, vertex.y),
                                      vertex.z + part.depth);
        }
        // Keeps each list as long as `vertices`: a mesh of 4 without colours adds 4 white ones, so
        // the next mesh's colours begin at index 4.
        const auto append = [&](auto values, auto missing) {
            auto& list = all.*values;
            list.insert(list.end(), (mesh.*values).begin(), (mesh.*values).end());
            list.resize(all.vertices.size(), missing);
        };
        append(&Mesh::uv, Vec2(0));
        append(&Mesh::uv2, Vec2(0));
        append(&Mesh::colors, kWhite);
    }
    all.RecalculateBounds();
}

void tmBatchingManager::BatchObject(tmBatchObject& batchObject) {
    const auto mesh = batchObject.mesh();
    const auto material = batchObject.material();
    if (!mesh || !material) {
        CustomDebug::LogFormat(
            "invalid batch object : {}  reason: instance:{}, mesh:{}, material:{}",
            batchObject.object().name(), !batchObject.renderer(), !mesh, !material);
        return;
    }
    SceneObject& root = batchObject.root() ? *batchObject.root() : object();
    const std::string key =
        fmt::format("{}_{}_{}", fmt::ptr(&root), fmt::ptr(material.get()), batchObject.isSkinned());

    for (auto [entry, end] = instances_.equal_range(key); entry != end; ++entry) {
        tmBatchedInstance* instance = entry->second;
        // CanTake compares strictly: 65000 held vertices leave room for 534 more, not 535.
        if (instance && !instance->object().doomed() && instance->CanTake(*mesh)) {
            instance->Add(batchObject);
            return;
        }
    }
    auto& instance = root.AddChild("Batch_" + key).Add<tmBatchedInstance>(material);
    instances_.emplace(key, instance);
    instance.Add(batchObject);
}

void tmBatchingManager::Flush() {
    // Drops handles whose instance is gone, since the loop below dereferences each one.
    std::erase_if(instances_, [](const auto& entry) { return !entry.second; });
    if (instances_.empty()) return;
    const std::vector<Renderer*> order = Renderer::InDrawingOrder();
    for (const auto& [key, instance] : instances_) {
        instance->Flush(order);
        // The handle is dropped at a later Flush; until then doomed() keeps BatchObject off the
        // instance.
        if (instance->partCount() == 0) instance->object().Destroy();
    }
}

int tmBatchingManager::hookOrder() const {
    return kHookOrder;
}

}  // namespace vorl
