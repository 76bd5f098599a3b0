/*
 * Reads the live objects around the hero into a map of tiles, then counts the dashes from each
 * resting place to the goal. `ReadShaft` makes the map, the dash model and graph tell which dashes
 * it allows, and `MeasureWays` fills `distances_`, on which `Moves`, `LeadsOn` and `deadEnd` rest.
 * Cells of the plan count from `corner_`, and `InRun` turns them back into the run's. The plan is
 * a snapshot, so it has to be made anew once the shaft has changed.
 */
#include "playtest/player/shaft_plan.h"

#include <algorithm>

#include "data/maps/map_grid.h"
#include "level/builder/level_loader.h"
#include "level/hazards/spikes_controller.h"
#include "level/tags.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/tramplin_controller.h"
#include "playtest/player/run_view.h"

namespace vorl {
namespace {

using Tile = LevelTileType;

/// More than a section's height, since a way up may begin by going down.
constexpr int kRowsBelow = 20;

/// The plan ends where the last queued section does, so its top is always a join.
Cell TopLeft() {
    return glm::round(CurrentRun().levelLoader().sectionOffset() / kTileSize);
}

Tile TileOf(const SceneObject& object) {
    const std::string_view tag = object.tag;
    if (tag == Tags::kWall) return object.Find<MSpikesController>() ? Tile::MSpikes : Tile::Wall;
    if (tag == Tags::kSpikes) return Tile::Spikes;
    if (tag == Tags::kIce) return Tile::Ice;
    if (tag == Tags::kCloseBrick) return Tile::CloseBrick;
    if (tag == Tags::kBonusDoor) return Tile::BonusDoor;
    if (tag == Tags::kTimerWall)
        return object.Get<TimerWallController>().Activated() ? Tile::Wall : Tile::TimerWall;
    if (tag != Tags::kTramplin) return Tile::None;

    constexpr std::array kBends{Tile::TramplinDR, Tile::TramplinDL, Tile::TramplinUR,
                                Tile::TramplinUL};
    // The direction has to match one of these bends, since the end of the list is no tile.
    return *std::ranges::find(kBends, Cell(object.Get<TramplinController>().direction),
                              TileDirection);
}

StageInfo ReadShaft(Cell corner) {
    // With the hero in row 12 the corner is at -8, and a top at 30 gives 38 rows. The hero's own
    // row is included even when the top is no higher.
    const int height = std::max(TopLeft().y, HeroCell().y + 1) - corner.y;
    StageInfo map(kSectionWidth, height, Tiles(std::size_t{kSectionWidth} * height), 0);
    const auto put = [&](const SceneObject& object, Tile tile) {
        const Cell cell = CellOf(object) - corner;
        // An object without a tile must not wipe out what another has put in the same cell.
        if (tile != Tile::None && Contains(map, cell)) map.tiles[IndexOf(map, cell)] = tile;
    };

    int portalPairs = 0;
    for (const SceneObject* object : CurrentRun().object().children()) {
        if (!object->activeSelf() || !Contains(map, CellOf(*object) - corner)) continue;
        if (const auto* platform = object->Find<PlatformController>()) {
            for (const SceneObject* brick : object->children()) {
                if (brick->tag != Tags::kPlatform) continue;
                put(*brick,
                    platform->moveDirection.x != 0 ? Tile::PlatformRight : Tile::PlatformUp);
            }
        } else if (const auto* portal = object->Find<PortalController>()) {
            const Cell twin =
                portal->pairedPortal ? CellOf(*portal->pairedPortal) - corner : Cell(-1);
            // The half that comes first puts both tiles, so the other finds its twin already a
            // portal and is passed over. A portal without a twin in the map is left out.
            if (!Contains(map, twin) || IsTilePortal(TileAt(map, twin))) continue;
            const auto tile = static_cast<Tile>(static_cast<int>(Tile::PortalH1) +
                                                portalPairs++ % kPortalNumbers);
            put(*object, tile);
            put(*portal->pairedPortal, tile);
        } else {
            put(*object, TileOf(*object));
        }
    }
    return map;
}

}  // namespace

ShaftPlan::ShaftPlan(bool takeDoors)
    : corner_(TopLeft().x, HeroCell().y - kRowsBelow),
      model_(ReadShaft(corner_)),
      graph_(model_, Start()) {
    if (takeDoors) MeasureWays(Outcome::Door);
    // Without a door within reach, the top becomes the goal. `deadEnd` needs measured distances,
    // so it may only be asked when the line above has run.
    if (!takeDoors || deadEnd()) MeasureWays(Outcome::Top);
}

std::vector<const ShaftPlan::Edge*> ShaftPlan::Moves(int from) const {
    std::vector<const Edge*> moves;
    for (const Edge& edge : node(from).edges) {
        if (Distance(edge) < kNoWay) moves.push_back(&edge);
    }
    std::ranges::stable_sort(moves, {}, [this](const Edge* edge) { return Distance(*edge); });
    return moves;
}

bool ShaftPlan::PlatformsAllow(const Edge& edge) const {
    StageInfo still = map();
    // As walls, the platforms are fixed where they are now, and so the hero starts without one to
    // ride.
    std::ranges::replace_if(still.tiles, IsTilePlatform, Tile::Wall);
    const HeroState& hero = node(0).state;
    const std::vector<Move> dash =
        DashModel(still).Dash({.column = hero.column, .row = hero.row}, edge.move.swipe);
    return !dash.empty() && dash.front().path == edge.move.path;
}

std::vector<Cell> ShaftPlan::PlatformsMet(const Edge& edge) const {
    // The platforms under the hero at both ends of the dash count too. The set keeps each once,
    // and -1 stands for none.
    std::set<int> met{node(0).state.platform, edge.move.to.platform};
    for (const Cell cell : edge.move.path) met.insert(model_.terrain().PlatformOver(cell));
    met.erase(-1);
    std::vector<Cell> corners;
    for (const int number : met)
        corners.push_back(InRun(model_.terrain().platforms()[number].Corner(0)));
    return corners;
}

bool ShaftPlan::OnPopUpSpikes(Cell cell) const {
    return std::ranges::any_of(
        kDirections, [&](Cell side) { return TileAt(map(), cell + side) == Tile::MSpikes; });
}

std::string ShaftPlan::Draw() const {
    std::string text;
    for (int row = map().height - 1; row >= 0; --row) {
        for (Cell cell(0, row); cell.x < map().width; ++cell.x)
            text += TileCharacter(cell == node(0).state.cell() ? Tile::Enter : TileAt(map(), cell));
        text += '\n';
    }
    return text;
}

HeroState ShaftPlan::Start() const {
    HeroState start;
    start.setCell(HeroCell() - corner_);
    const PlayerController& hero = *CurrentRun().playerController;
    const std::vector<Platform>& platforms = model_.terrain().platforms();
    for (int i = 0; hero.OnPlatform() && i < std::ssize(platforms); ++i) {
        // A hero on a platform is its child in the scene, so the parent's cell tells which of the
        // model's platforms it is.
        if (InRun(platforms[i].Corner(0)) == CellOf(*hero.object().parent())) start.platform = i;
    }
    return start;
}

void ShaftPlan::MeasureWays(Outcome goal) {
    goal_ = goal;
    distances_.assign(graph_.nodes().size(), kNoWay);
    // Goes over the nodes until a pass changes nothing. A move onto the goal counts 0, so the node
    // before it gets 1 and the one before that 2. A node with no way keeps `kNoWay`, as one more
    // than that is no improvement.
    for (bool changed = true; std::exchange(changed, false);) {
        for (int from = static_cast<int>(distances_.size()) - 1; from >= 0; --from) {
            for (const Edge& edge : node(from).edges) {
                if (Distance(edge) + 1 >= distances_[from]) continue;
                distances_[from] = Distance(edge) + 1;
                changed = true;
            }
        }
    }
}

// A node's distance is that of its best move plus 1, so `LeadsOn` holds only for moves on a
// shortest way, and following them cannot go in circles.
int ShaftPlan::Distance(const Edge& edge) const {
    if (edge.move.outcome == goal_) return 0;
    return edge.usable() && edge.to >= 0 ? distances_[edge.to] : kNoWay;
}

}  // namespace vorl
