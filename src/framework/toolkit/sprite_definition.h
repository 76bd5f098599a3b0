#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "framework/toolkit/anchor.h"

namespace vorl {

/// One sprite of a collection. Lengths are in the units of the object that shows it.
struct vexaSpriteDefinition {
    /// A mesh collider takes the shape of the sprite's own triangles.
    enum class ColliderType { None, Box, Polygon, Edge, Mesh };

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    /// Centre and size.
    std::vector<Vec3> boundsData;
    /// The same, before the picture's clear margins were cut off.
    std::vector<Vec3> untrimmedBoundsData;
    /// The picture lies in the atlas turned by a quarter.
    bool flipped = false;

    int materialId = 0;
    std::shared_ptr<Material> material;
    /// What to draw with, once the collection is initialised.
    std::shared_ptr<Material> materialInst;

    ColliderType colliderType = ColliderType::None;
    /// The polygons or the chains of edges. A box is that of `boundsData`.
    std::vector<std::vector<Vec2>> colliderPaths;

    /// Its corners run lower left, lower right, upper left, upper right.
    static vexaSpriteDefinition Quad(std::string name, const Rect& uv, Vec2 size,
                                     Vec2 anchor = Vec2(0.5f));

    // What is not given is worked out from the positions.
    Bounds bounds() const;
    Bounds untrimmedBounds() const;

    /// The place in the atlas of a point of the picture, given in fractions from its lower left
    /// corner. `turned` reads the picture as lying turned by a quarter.
    Vec2 UvAt(Vec2 fraction, bool turned) const;
};

/// The margins of a sliced sprite that keep their size, as fractions of the picture.
struct vexaSliceBorders {
    float borderTop = 0.5f;
    float borderBottom = 0.5f;
    float borderLeft = 0.5f;
    float borderRight = 0.5f;
};

/// What a tool gives the new sprites of a collection that it generates.
struct vexaSpriteCollectionDefault {
    Vec3 scale{1};
    SpriteAnchor anchor = SpriteAnchor::MiddleCenter;
    int pad = 0;
    vexaSpriteDefinition::ColliderType colliderType = vexaSpriteDefinition::ColliderType::None;
};

}  // namespace vorl
