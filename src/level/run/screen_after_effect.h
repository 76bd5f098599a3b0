#pragma once

#include <memory>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace vorl {

/// The lava as a pass over the screen, beside the camera: a glowing, see-through melt under a
/// rolling surface, so that the maze stays readable in it.
class ScreenAfterEffect : public ScreenPass {
public:
    /// Gets the lava's line and colour for each picture, and the lava is painted from those.
    std::shared_ptr<Material> material = std::make_shared<Material>();

    /// The lava line as a share of the screen's height, from the bottom and at most 1. Nothing
    /// outside a run, or while the lava is below the screen.
    std::optional<float> LavaLine() const;

    void Draw(DrawList& list, Vec2 screenSize) const override;
};

}  // namespace vorl
