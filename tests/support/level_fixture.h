#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "data/maps/map_grid.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "engine/resources/texture.h"
#include "level/builder/level_loader.h"
#include "level/hero/player_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/run/game_controller.h"
#include "level/run/game_layer.h"
#include "level/run/screen_after_effect.h"
#include "services/service_templates.h"
#include "support/hub_fixture.h"

namespace vorl {

/// A tile, counted from the hero's start; y grows upward.
struct LevelCell {
    int x = 0;
    int y = 0;

    static LevelCell Of(Vec2 position) {
        const glm::ivec2 nearest = glm::round(position / kTileSize);
        return {nearest.x, nearest.y};
    }
    Vec2 position() const { return Vec2(x, y) * kTileSize; }

    auto operator<=>(const LevelCell&) const = default;
    friend std::ostream& operator<<(std::ostream& out, LevelCell cell) {
        return out << '(' << cell.x << ", " << cell.y << ')';
    }
};

/// Stands in for the HUD and the screen manager, and notes what the run asks of them.
class FakeScreens : public Component, public RunHud, public RunScreens {
public:
    /// Such as "ShowSaveGame" or "ShowTutorial 4".
    std::vector<std::string> calls;

    void ShowHeader() override { calls.emplace_back("ShowHeader"); }
    void ShowTutorial(int stepIndex) override {
        calls.push_back(fmt::format("ShowTutorial {}", stepIndex));
        gc()->DisableTouches(false);
    }
    void ActivatePowerup(Powerup powerup) override {
        calls.push_back(fmt::format("ActivatePowerup {}", static_cast<int>(powerup)));
    }
    void BlockShieldButton() override { calls.emplace_back("BlockShieldButton"); }
    void setTouchesEnabled(bool enabled, CallSite /*caller*/) override {
        calls.emplace_back(enabled ? "TouchesOn" : "TouchesOff");
    }
    void ShowSaveGame() override { calls.emplace_back("ShowSaveGame"); }
    void ShowStageDefeat() override { calls.emplace_back("ShowStageDefeat"); }
    void ShowStageResults() override { calls.emplace_back("ShowStageResults"); }
};

/// A run without the screens around it, for a player who has finished the tutorial. Set `remote`
/// before the run starts.
class LevelTest : public HubTest {
protected:
    LevelTest() {
        SceneObject& scene = SceneObject::Create("Scene");
        SceneObject& camera = scene.AddChild("Camera");
        camera.Add<Camera>();
        camera.Add<ScreenAfterEffect>();
        AddAudioControllers(scene);
        screens = scene.Add<FakeScreens>();
        dm().setTutorialStage(TutorialStage::Complete);
    }

    /// Each ends the run before, and returns once the new one is built and takes swipes.
    void PlayStage(std::string_view grid) { Play(dm().AddStage(ParseMapGrid(grid))); }
    /// On the shipped sections, unless the test has added its own.
    void PlayArcade() {
        if (dm().SectionsCountOfType(SectionType::Begin) == 0) dm().LoadSections();
        Play(-1);
    }
    void Play(int stageIndex) {
        StartRun(stageIndex);
        RunFrames();
        FinishBuilding();
        gc().ActivateGame();
        gc().CloseGates();
    }

    /// As the HUD does it; no frame runs.
    void StartRun(int stageIndex) {
        EndRun();
        dm().setActiveStage(stageIndex);
        layer = Instantiate(GameLayerTemplate());
        gc().InitWithLevelIndex(stageIndex);
        gc().setHud(*screens);
    }
    void EndRun() {
        if (layer) DestroyGameLayer(*layer);
        layer = nullptr;
    }
    void FinishBuilding() {
        ASSERT_TRUE(RunUntil([this] { return !gc().levelLoader().building(); }));
    }

    /// This test's own run, also before it has become the current one.
    GameController& gc() const { return layer->Get<GameController>(); }
    PlayerController& hero() const { return *gc().playerController; }
    LevelCell heroCell() const { return LevelCell::Of(hero().object().position()); }
    bool heroAlive() const { return hero().object().activeSelf(); }

    /// A real gesture; returns as soon as the run has seen it.
    void Swipe(SDirection direction) {
        QueueSwipe(ToVector(direction));
        DeliverInput();
    }
    void DoubleTap() {
        QueueDoubleTap();
        DeliverInput();
    }
    /// Swipes, and waits until the hero is at rest or dead.
    void Dash(SDirection direction) {
        Swipe(direction);
        ASSERT_TRUE(RunUntil([this] { return hero().Stopped() || !heroAlive(); }, 10));
        RunFrames();
    }

    /// The objects in the level that were made from this template.
    static std::vector<SceneObject*> Placed(const Template& recipe) {
        std::vector<SceneObject*> placed;
        for (SceneObject* copy : LevelObjectPool::Instance()->objectsOutsidePool()) {
            if (copy && copy->name() == recipe.name) placed.push_back(copy);
        }
        return placed;
    }
    static std::vector<LevelCell> CellsOf(const Template& recipe) {
        std::vector<LevelCell> cells;
        for (const SceneObject* copy : Placed(recipe))
            cells.push_back(LevelCell::Of(copy->position()));
        std::ranges::sort(cells);
        return cells;
    }

    /// For looking at a scene while working on it.
    void SaveScreenshot(const std::filesystem::path& file) {
        const auto png = Screenshot(engine->drawList())->EncodePng();
        std::ofstream out(file, std::ios::binary);
        std::ranges::copy(png, std::ostreambuf_iterator<char>(out));
    }

    Handle<FakeScreens> screens;
    Handle<SceneObject> layer;

private:
    void DeliverInput() {
        RunUntil([] { return !Input::current().pending(); });
    }
};

}  // namespace vorl
