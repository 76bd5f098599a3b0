/*
 * Runs two kinds of spiked wall: one that differs in its colour, and one with a trigger zone in
 * front of each open face. An activated zone switches its own collider off and spawns a pop-up
 * spike in its place. The spike steps through its timed phases and, on removal, switches the zone
 * on again through the handle it was given.
 */
#include "level/hazards/spikes_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/level_sound.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr float kOpeningTime = 0.06f;
constexpr float kRetractedTime = 0.03f;

struct WallFace {
    const char* name;
    Vec2 direction;
    int neighbour;
};

// A face has the same index here as in spikeTriggers; the template and the reset both rely on
// that.
constexpr std::array<WallFace, 4> kFaces{{
    {"Above", {0, 1}, Neighbour::Above},
    {"Left", {-1, 0}, Neighbour::Left},
    {"Right", {1, 0}, Neighbour::Right},
    {"Below", {0, -1}, Neighbour::Below},
}};

}  // namespace

Color SpikesController::SpritesColor() const {
    return gc->greenColor();
}

void MSpikesTriggerController::ActivateMSpikes() {
    const GameController& run = *gc();
    if (run.IsPowerupActive(Powerup::Freeze) || !run.lavaActive()) return;
    object().Get<Collider>().setEnabled(false);

    SceneObject& level = *object().parent()->parent();
    // The zone is a child of the wall, but the spike goes under the wall's parent, so the place is
    // converted to that space.
    Spawn<SpikesMController>(spikesMTemplate, level, level.worldPose().ToInner(object().position()),
                             [this](auto& spike) {
                                 spike.direction = direction;
                                 spike.trigger = this;
                             });
}

void MSpikesTriggerController::EnableTrigger() {
    object().Get<Collider>().setEnabled(true);
}

void MSpikesController::OnReset() {
    WallController::OnReset();
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        // Only a face with nothing next to it gets an active zone. The reset below also arms a
        // zone whose spike was still out.
        spikeTriggers[i]->object().setActive(neighbours[kFaces[i].neighbour] == 0);
        spikeTriggers[i]->Reset();
    }
}

Color MSpikesController::SpritesColor() const {
    return gc->IsPowerupActive(Powerup::Freeze) ? gc->freezeColor() : gc->mSpikesColor();
}

void SpikesMController::OnReset() {
    // Enter adds to the time left, so what an earlier use left over has to be cleared first.
    phaseTimeLeft_ = 0;
    Enter(Phase::Warning, preAttackTime, 0);
    FollowFreeze();
    sr().color = HazardColor();
    Face(direction);
}

void SpikesMController::OnUpdate() {
    if (FollowFreeze()) {
        sr().color = HazardColor();
        return;
    }
    // The countdown holds under Freeze. With the default times a spike otherwise lives 0.5 + 0.06
    // + 1 + 0.03 = 1.59 seconds.
    if (frozen()) return;
    phaseTimeLeft_ -= Time::delta();
    if (phaseTimeLeft_ > 0) return;

    switch (phase_) {
        case Phase::Warning:
            Enter(Phase::Opening, kOpeningTime, 1);
            PlaySound(openAudio);
            break;
        case Phase::Opening: Enter(Phase::Out, attackTime, 2); break;
        case Phase::Out:
            Enter(Phase::Retracted, kRetractedTime, 0);
            PlaySound(closeAudio);
            break;
        case Phase::Retracted: RemoveWithEffect(false); break;
    }
}

void SpikesMController::OnRemove(bool addEffect) {
    boxCollider->setEnabled(false);
    // Without this the zone would stay off until its wall is reset. The handle is then dropped, so
    // a later removal cannot arm a zone that is no longer this spike's.
    if (trigger) trigger->EnableTrigger();
    trigger = nullptr;
    if (!addEffect) return;
    FollowFreeze();
    AddBurst();
}

void SpikesMController::Enter(Phase phase, float seconds, int frame) {
    phase_ = phase;
    // An overrun is taken off the next phase: 0.01 seconds too many leave Opening 0.05 instead of
    // 0.06. OnUpdate changes one phase a frame, so even a long frame skips none.
    phaseTimeLeft_ += seconds;
    sr().sprite = &sprites[frame];
    // Frame 0 is the retracted picture, so the collider is on only in Opening and Out.
    boxCollider->setEnabled(frame > 0);
}

Template SpikesTemplate() {
    return {"Spikes", [](SceneObject& root) {
                BuildWall(root.Add<SpikesController>(), "spikes");
                root.tag = Tags::kSpikes;
            }};
}

Template MSpikesTemplate() {
    return {"MSpikes", [](SceneObject& root) {
                auto& wall = root.Add<MSpikesController>();
                BuildWall(wall, "popup");
                for (std::size_t i = 0; i < kFaces.size(); ++i) {
                    SceneObject& zone = root.AddChild(kFaces[i].name);
                    zone.setLocalPosition(kFaces[i].direction * kTileSize);
                    AddBody(zone, Tags::kMSpikes, HalfSize::kSmall);
                    auto& trigger = zone.Add<MSpikesTriggerController>();
                    trigger.direction = kFaces[i].direction;
                    trigger.spikesMTemplate = SpikesMTemplate();
                    wall.spikeTriggers[i] = trigger;
                }
            }};
}

Template SpikesMTemplate() {
    return {"SpikesM", [](SceneObject& root) {
                auto& spike = root.Add<SpikesMController>();
                spike.sprites =
                    AddAnimatedSprite(root, "hazard/popup_spike", SortingOrder::kHazard);
                spike.boxCollider = AddBody(root, Tags::kSpikesM, HalfSize::kSmall);
                spike.boxCollider->setEnabled(false);
                spike.openAudio = Resources::GetClip("spike_open");
                spike.closeAudio = Resources::GetClip("spike_close");
                spike.destroyEffectTemplate = IceDestroyEffectTemplate();
            }};
}

}  // namespace vorl
