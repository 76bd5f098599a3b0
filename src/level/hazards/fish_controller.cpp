/*
 * Runs the fish through idle, striking and withdrawing, told apart by puffed_ and activeTimer_.
 * DoShot starts a strike, UpdateSprite steps the frames and brings out the spikes, and
 * DeactivateFish hides them. The frames then run backwards until BecomeIdle. A change of Freeze
 * ends a strike in the same way.
 */
#include "level/hazards/fish_controller.h"

#include "level/effects/level_sound.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr int kFirstSpikedFrame = 2;
/// The strike's frames repeat from here for as long as it lasts.
constexpr int kFirstHeldFrame = 3;

}  // namespace

void FishController::DoShot() {
    gc->shotFishesVolume = std::max(
        gc->shotFishesVolume, GainAtDistance(object().position(), playerTransform->position()));
    puffed_ = true;
    activeTimer_.left = activeTime;
    sr().color = gc->greenColor();
    animation_.frames = spritesAttack;
    animation_.Restart(sr());
}

void FishController::OnReset() {
    // Clearing puffed_ first makes DeactivateFish restart the idle frames at 0.
    BecomeIdle();
    DeactivateFish();
    ListenUntilRemoved(GameController::DoFishesShot, [this] { DoShot(); });
}

void FishController::OnUpdate() {
    if (FollowFreeze() || activeTimer_.Tick()) {
        DeactivateFish();
        return;
    }
    if (animation_.timer.Tick()) UpdateSprite();
    if ((frozen() || !puffed_) && colorTimer_.Tick()) sr().color = gc->wallColor();
}

void FishController::BecomeIdle() {
    puffed_ = false;
    animation_.frames = sprites;
    animation_.Show(sr(), 0);
    sr().color = gc->wallColor();
    colorTimer_.Restart();
}

void FishController::DeactivateFish() {
    spikes->setActive(false);
    activeTimer_ = {};
    // A strike that ends on frame 5 withdraws through 2, 1 and 0; one cut short on frame 1 goes on
    // from 1.
    animation_.Restart(sr(), puffed_ ? std::min(animation_.index, kFirstSpikedFrame) : 0);
}

void FishController::UpdateSprite() {
    const int next = animation_.index + 1;
    if (!puffed_) {
        if (!frozen()) animation_.Show(sr(), next);
    } else if (activeTimer_.running()) {
        if (next >= kFirstSpikedFrame) spikes->setActive(true);
        // With six attack frames the strike shows 0 to 5, then repeats 3, 4, 5; with four it holds
        // 3.
        animation_.Show(sr(), next < animation_.count() ? next : kFirstHeldFrame);
    } else if (animation_.index > 0) {
        animation_.Show(sr(), animation_.index - 1);
    } else {
        BecomeIdle();
    }
}

Template FishTemplate() {
    return {"Fish", [](SceneObject& root) {
                AddWallBody(root);
                auto& fish = root.Add<FishController>();
                fish.sprites = AddAnimatedSprite(root, "hazard/fish", SortingOrder::kHazard);
                fish.spritesAttack = Resources::GetFrames("hazard/fish_attack");
                fish.spikes = root.AddChild("FishSpikes");
                AddBody(*fish.spikes, Tags::kFishSpikes, kTileSize);
                fish.spikes->setActive(false);
            }};
}

}  // namespace vorl
