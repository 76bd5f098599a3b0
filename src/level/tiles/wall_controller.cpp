/*
 * Draws a wall tile as four quarter sprites chosen by the tiles around it. BuildWall gives a
 * template its sprite sets and one child for each quarter, OnAwake collects the children's
 * renderers by position, and UpdateSprites uses one index for the table, the sets and the
 * renderers. The order of `kQuarters` therefore ties all three together and must match in each.
 * The neighbours are read on a reset or a Redraw, while the tint is refreshed by a timer.
 */
#include "level/tiles/wall_controller.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr std::array<const char*, kWallStyleCount> kStyles{"basalt", "brick", "roots", "crystal",
                                                           "scales"};

struct Quarter {
    /// From the tile's centre, in quarters of a tile.
    Vec2 side;
    /// The three neighbours that touch it.
    int beside;
    int aboveOrBelow;
    int diagonal;
    const char* suffix;
};

constexpr std::array<Quarter, 4> kQuarters{{
    {{-1, 1}, Neighbour::Left, Neighbour::Above, Neighbour::AboveLeft, "ul"},
    {{1, 1}, Neighbour::Right, Neighbour::Above, Neighbour::AboveRight, "ur"},
    {{-1, -1}, Neighbour::Left, Neighbour::Below, Neighbour::BelowLeft, "dl"},
    {{1, -1}, Neighbour::Right, Neighbour::Below, Neighbour::BelowRight, "dr"},
}};

using WallSprites = decltype(WallController::sprites);

/// Remembered, because a large stage makes hundreds of walls in one frame.
const WallSprites& SpritesOf(std::string_view look) {
    // Only the first request for a look inserts an entry and loads its frames. A map keeps its
    // entries in place as it grows, so references handed out earlier stay valid.
    const auto [entry, isNew] =
        PerGame<std::map<std::string, WallSprites>>().try_emplace(std::string(look));
    // For "brick" this gives "wall/brick/corner_ul", and without a suffix "wall/brick/top", which
    // both upper quarters use.
    const auto frames = [look](std::string_view piece, std::string_view suffix = "") {
        return Resources::GetFrames(fmt::format("wall/{}/{}{}", look, piece, suffix));
    };
    for (std::size_t i = 0; isNew && i < kQuarters.size(); ++i) {
        const Quarter& quarter = kQuarters[i];
        entry->second[i] = {.corner = frames("corner_", quarter.suffix),
                            .inner = frames("inner_", quarter.suffix),
                            .horizontal = frames(quarter.side.y > 0 ? "top" : "bottom"),
                            .vertical = frames(quarter.side.x > 0 ? "right" : "left")};
    }
    return entry->second;
}

Template PlainWall(std::string_view look) {
    // The lambda holds only a view of the name, so the text must outlive the template; the callers
    // here pass string literals.
    return {fmt::format("Wall_{}", look),
            [look](SceneObject& root) { BuildWall(root.Add<WallController>(), look); }};
}

}  // namespace

void WallController::UpdateColor(Color color) {
    // Buried quarters are tinted too, so that one uncovered by a redraw already has the current
    // colour.
    for (const auto& quarter : quarters_) quarter->color = color;
}

void WallController::Redraw(const NeighbourMask& mask) {
    neighbours = mask;
    UpdateSprites();
}

void WallController::OnAwake() {
    for (int i = 0; i < std::ssize(quarters_); ++i)
        quarters_[i] = object().child(i).Get<SpriteRenderer>();
}

void WallController::OnReset() {
    UpdateSprites();
    object().setLocalAngle(0);
    colorTimer_.Restart();
    UpdateColor(SpritesColor());
}

void WallController::OnUpdate() {
    if (colorTimer_.Tick()) UpdateColor(SpritesColor());
}

Color WallController::SpritesColor() const {
    return gc->wallColor();
}

void WallController::UpdateSprites() {
    for (std::size_t i = 0; i < kQuarters.size(); ++i) {
        const bool beside = neighbours[kQuarters[i].beside] != 0;
        const bool aboveOrBelow = neighbours[kQuarters[i].aboveOrBelow] != 0;
        // All three neighbours must be filled to hide a quarter. If only the diagonal is empty,
        // the quarter shows an inner corner.
        const bool buried = beside && aboveOrBelow && neighbours[kQuarters[i].diagonal] != 0;
        SpriteRenderer& quarter = *quarters_[i];
        // Set both ways, since a redraw or a reset can bring a buried quarter back into view.
        quarter.object().setActive(!buried);
        // A brick that was pooled in the middle of its reveal comes back switched off.
        quarter.setEnabled(true);
        if (buried) continue;

        const QuarterSprites& looks = sprites[i];
        // Take the upper left quarter: a wall only to the left gives the top edge, a wall only
        // above gives the left edge, and neither gives the outer corner.
        const Frames variants = beside ? (aboveOrBelow ? looks.inner : looks.horizontal)
                                       : (aboveOrBelow ? looks.vertical : looks.corner);
        // The variant is picked anew each time, so a wall can change its look even when its
        // neighbours have not changed.
        quarter.sprite = &variants[Random::cosmetic().Range(0, static_cast<int>(variants.size()))];
    }
}

void BuildWall(WallController& wall, std::string_view look) {
    wall.sprites = SpritesOf(look);
    // These must be the object's first children, because OnAwake takes children 0 to 3.
    for (const Quarter& quarter : kQuarters) {
        SceneObject& child = wall.object().AddChild(quarter.suffix);
        // The upper left quarter's centre lands at -1/4 and +1/4 of a tile from the middle.
        child.setLocalPosition(quarter.side * (kTileSize / 4));
        child.Add<SpriteRenderer>(nullptr, SortingOrder::kWall);
    }
    AddWallBody(wall.object());
}

Template WallTemplate(int style) {
    // A style outside 0 to 4 makes `at` throw.
    return PlainWall(kStyles.at(style));
}

std::vector<Template> WallTemplates() {
    std::vector<Template> templates;
    templates.reserve(kStyles.size());
    for (const char* look : kStyles) templates.push_back(PlainWall(look));
    return templates;
}

Template BonusWallTemplate() {
    return PlainWall("bonus");
}

Template WheelsWallTemplate() {
    return PlainWall("wheels");
}

}  // namespace vorl
