/*
 * Assembles the object tree of one run and takes it down again. The controller sits on the root
 * and receives handles to the children built under it; they must all be set before its first
 * frame, when StartGame starts using them.
 */
#include "level/run/game_layer.h"

#include "engine/render/sprite_renderer.h"
#include "level/builder/level_loader.h"
#include "level/effects/wind_controller.h"
#include "level/hero/player_controller.h"
#include "level/hero/player_prev_state_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/run/game_controller.h"
#include "level/run/scenery.h"
#include "level/tiles/gates_controller.h"

namespace vorl {
namespace {

void BuildGameLayer(SceneObject& root) {
    auto& run = root.Add<GameController>();
    root.Add<LevelLoader>();

    // For children that wait for their moment: PlaceHero switches on the hero, while the revive
    // marker stays off at the start.
    const auto addInactive = [&root](const Template& recipe) -> SceneObject& {
        SceneObject& child = Instantiate(recipe, &root);
        child.setActive(false);
        return child;
    };
    run.imageGameBg = Instantiate(BackgroundTemplate(), &root).Get<SpriteRenderer>();
    run.gates = Instantiate(GatesTemplate(), &root);
    run.lava = Instantiate(LavaTemplate(), &root);
    run.eolo = addInactive(EoloTemplate());
    run.wind = addInactive(WindTemplate());
    run.playerPrevState = addInactive(PlayerPrevStateTemplate()).Get<PlayerPrevStateController>();
    run.player = addInactive(PlayerTemplate());
    run.playerController = run.player->Get<PlayerController>();
    // Needs run.lava, so the lava has to be built before this line.
    run.playerController->lavaTransform = run.lava;
}

}  // namespace

Template GameLayerTemplate() {
    return {"GameLayer", BuildGameLayer};
}

void DestroyGameLayer(SceneObject& layer) {
    // Stopped first: for the rest of this frame it would borrow objects that then die with it.
    layer.setActive(false);
    // Level objects such as monkeys are spawned under the layer, so they must go back to the pool
    // before Destroy takes the layer's children with it.
    if (LevelObjectPool* pool = LevelObjectPool::Instance()) pool->ReturnAllObjects();
    layer.Destroy();
}

}  // namespace vorl
