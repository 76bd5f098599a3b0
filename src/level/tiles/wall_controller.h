#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// The 3 x 3 tiles around a wall, the row below first, each row from the left. Not 0 is wall-like.
using NeighbourMask = std::array<std::uint8_t, 9>;

/// Places in a `NeighbourMask`.
struct Neighbour {
    enum : std::uint8_t {
        BelowLeft,
        Below,
        BelowRight,
        Left,
        Self,
        Right,
        AboveLeft,
        Above,
        AboveRight
    };
};

/// A wall tile. Its first four children are its quarters, whose sprites are chosen by its
/// neighbours, so that walls join into outlines.
class WallController : public GameSuperObject {
public:
    /// The variants of each look that one quarter can have.
    struct QuarterSprites {
        Frames corner;
        Frames inner;
        /// The top or the bottom edge.
        Frames horizontal;
        /// The left or the right edge.
        Frames vertical;
    };

    /// Top left, top right, bottom left, bottom right.
    std::array<QuarterSprites, 4> sprites;
    /// Set it before the reset.
    NeighbourMask neighbours{};

    void UpdateColor(Color color);
    /// For a wall already in the level whose neighbours have changed.
    void Redraw(const NeighbourMask& mask);

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnUpdate() override;

    virtual Color SpritesColor() const;

private:
    void UpdateSprites();

    std::array<Handle<SpriteRenderer>, 4> quarters_;
    RepeatingTimer colorTimer_{kTintPeriod};
};

/// For templates: makes the object a solid tile drawn with the sprites "wall/<look>/...".
void BuildWall(WallController& wall, std::string_view look);

inline constexpr int kWallStyleCount = 5;

Template WallTemplate(int style);
/// One for each style.
std::vector<Template> WallTemplates();
/// The walls of the pipes zone.
Template BonusWallTemplate();
/// The rollers that line the wind run.
Template WheelsWallTemplate();

}  // namespace vorl
