#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "framework/animation/tween_color.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

class tmBatchedInstance;
class tmTextureRenderBase;

/// A `Static` object joins an instance only when `Batch` is called, and stays in it until its type
/// changes.
enum class tmBatchingType { None = 0, Dynamic = 1, Static = 4, Skinning = 8 };

/// Joins its object's mesh to a batched instance, which draws it with the others of its material.
class tmBatchObject : public Component, public IBatchLink {
public:
    explicit tmBatchObject(tmBatchingType type = tmBatchingType::None) : batchingType_(type) {}

    /// Set by a toolkit mesh, which chooses the type itself.
    bool forcedBatching = false;

    tmBatchingType batchingType() const { return batchingType_; }
    void setBatchingType(tmBatchingType type);
    /// What the instance lives under; without one, the batching manager.
    SceneObject* root() const { return root_; }
    void setRoot(SceneObject* root);

    tmBatchedInstance* batchInstance() const { return batchInstance_; }
    bool batched() const { return batchInstance() != nullptr; }

    // Null when the object has none.
    MeshRenderer* renderer() const { return object().Find<MeshRenderer>(); }
    std::shared_ptr<Mesh> mesh() const { return renderer() ? renderer()->mesh() : nullptr; }
    std::shared_ptr<Material> material() const {
        return renderer() ? renderer()->sharedMaterial() : nullptr;
    }
    MeshFilter* meshFilter() const { return object().Find<MeshFilter>(); }
    tmTextureRenderBase* textureRender() const;
    bool isSkinned() const { return object().Find<SkinnedMeshRenderer>() != nullptr; }

    /// Does nothing unless the link is live, has a type, and the settings allow batching.
    void Batch();
    void Unbatch();
    void Rebuild();
    void MarkMeshModified();

protected:
    void OnEnable() override;
    void OnDisable() override { Unbatch(); }
    void OnDestroy() override { Leave(); }

private:
    friend class tmBatchedInstance;

    bool isMovable() const;
    void Leave();

    tmBatchingType batchingType_;
    Handle<SceneObject> root_;
    Handle<tmBatchedInstance> batchInstance_;
};

/// One mesh, combined from parts of one material, that is drawn in the turn of the first of them.
/// A part that would thereby get under something that it covers draws itself instead, so batching
/// never changes the picture.
class tmBatchedInstance : public Component {
public:
    static constexpr int kVertexLimit = 0xFFFF;

    explicit tmBatchedInstance(std::shared_ptr<Material> material)
        : material_(std::move(material)) {}

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    const Mesh& combinedMesh() const { return *combined_; }
    int vertexCount() const { return vertexCount_; }
    int partCount() const { return static_cast<int>(parts_.size()); }
    bool CanTake(const Mesh& mesh) const {
        return vertexCount_ + mesh.vertexCount() < kVertexLimit;
    }

    /// Takes the part from the instance that it was in.
    void Add(tmBatchObject& part);
    void Remove(tmBatchObject& part);
    /// The part's mesh has changed.
    void MarkModified(tmBatchObject& part);

    /// Combines anew if a part has changed, moved, or changed its place in the drawing order.
    void Flush(std::span<Renderer* const> drawingOrder);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// A mesh in the combined one, and where it lies in the instance's space.
    struct Placement {
        std::shared_ptr<const Mesh> mesh;
        /// The images of the origin and of the two unit vectors.
        glm::mat3x2 frame{0};
        float depth = 0;

        bool operator==(const Placement&) const = default;
    };

    bool CanDrawFor(const Renderer& renderer) const;
    Placement PlacementOf(const MeshRenderer& renderer) const;
    void Recombine();

    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> combined_ = std::make_shared<Mesh>();
    Handle<MeshRenderer> renderer_;
    /// With the vertices that each was last counted with.
    std::map<tmBatchObject*, int> parts_;
    int vertexCount_ = 0;
    std::vector<Placement> placements_;
    bool modified_ = false;
};

/// Keeps the batched instances, and brings them up to date as the last thing before a frame is
/// drawn.
class tmBatchingManager : public SingletonBehaviour<tmBatchingManager> {
public:
    /// Puts it into the first instance for its root, material and kind that has room. An object
    /// without a mesh or a material is refused.
    void BatchObject(tmBatchObject& batchObject);
    /// Also removes the instances that have no parts left.
    void Flush();

protected:
    int hookOrder() const override;

private:
    void OnLateFrame() override { Flush(); }

    std::multimap<std::string, Handle<tmBatchedInstance>> instances_;
};

}  // namespace vorl
