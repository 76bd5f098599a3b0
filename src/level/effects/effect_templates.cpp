/*
 * Describes the level's visual effects as templates. Most functions fill in a Look, and Effect
 * turns it into a recipe that adds a sprite, a SpriteEffect to run the frames and, if the look has
 * a burst, a ParticleSystem. The wall damage spray is put together by hand because it has no
 * frames. Fields that a look leaves out take the defaults of Look and Burst, so changing a default
 * changes each effect that does not name that field.
 */
#include "level/effects/effect_templates.h"

#include "engine/render/particle_system.h"
#include "level/effects/sprite_effect.h"
#include "level/hero/hero_skin.h"
#include "level/level_object/template_parts.h"
#include "level/run/palette.h"

namespace vorl {
namespace {

/// Specks thrown out when an effect starts, which slow down and sink.
struct Burst {
    // Null gives the particles no sprite, and no resource is looked up.
    const char* sprite = nullptr;
    // With zero, Effect adds no particle system at all.
    int count = 0;
    ParticleSystem::Range speed;
    ParticleSystem::Range lifetime;
    // In degrees, 0 pointing right; the default is the full circle.
    ParticleSystem::Range direction{0, 360};
    // Positive pulls down, as AddParticles negates it for the y axis.
    float gravity = 0;
};

// An effect as plain data. The colour tints the sprite and the specks alike.
struct Look {
    const char* frames = nullptr;
    Color color = kWhite;
    // Frames per second. It must not be zero, since the length of the animation is found by
    // dividing by it.
    float rate = 20;
    bool looped = false;
    int order = SortingOrder::kEffect;
    Burst burst;
};

constexpr float kBurstDrag = 4;
constexpr Vec2 kBurstArea{0.02f};
constexpr Color kHero = HeroSkin::kDefaultColor;

ParticleSystem& AddParticles(SceneObject& root, const Look& look) {
    const Burst& burst = look.burst;
    auto& particles = root.Add<ParticleSystem>();
    particles.sortingOrder = look.order;
    particles.sprite = burst.sprite ? Resources::GetSprite(burst.sprite) : nullptr;
    particles.burst = burst.count;
    particles.area = kBurstArea;
    particles.direction = burst.direction;
    particles.speed = burst.speed;
    particles.lifetime = burst.lifetime;
    particles.gravity = {0, -burst.gravity};
    particles.drag = kBurstDrag;
    particles.startColor = look.color;
    // The same colour at zero opacity, so that the specks fade out over their life.
    particles.endColor = look.color.WithAlpha(0);
    return particles;
}

Template Effect(const char* name, const Look& look) {
    // Captured by value: callers pass a temporary look, which is gone by the time the recipe is
    // run.
    return {name, [look](SceneObject& root) {
                AddSprite(root, look.frames, look.order, look.color);
                auto& effect = root.Add<SpriteEffect>();
                effect.sprites = Resources::GetFrames(look.frames);
                effect.animationRate = look.rate;
                effect.looped = look.looped;
                // A look without a burst leaves the destroy time at SpriteEffect's own default.
                if (look.burst.count == 0) return;

                AddParticles(root, look);
                const float framesTime = static_cast<float>(effect.sprites.size()) / look.rate;
                // Long enough for both parts. Seven frames at a rate of 14 take 0.5 seconds, so a
                // burst that lives up to 1 second sets the time to 1. SpriteEffect hides the
                // sprite once its frames have come round, and the last specks fly on until then.
                effect.destroyTimeAfterStart = std::max(look.burst.lifetime.high, framesTime);
            }};
}

}  // namespace

Template PlayerJumpEffectTemplate() {
    return Effect(
        "PlayerJumpEffect",
        {.frames = "effect/jump", .color = kHero, .rate = 30, .order = SortingOrder::kTrail});
}

// The fan from 10 to 170 degrees keeps the specks off the horizontal by 10 degrees on either side.
// No gravity is given, so drag alone slows them.
Template PlayerLandingEffectTemplate() {
    return Effect("PlayerLandingEffect", {.frames = "effect/landing",
                                          .order = SortingOrder::kTrail,
                                          .burst = {.sprite = "effect/particle",
                                                    .count = 10,
                                                    .speed = {0.7f, 1.3f},
                                                    .lifetime = {0.2f, 0.4f},
                                                    .direction = {10, 170}}});
}

// Sorted one step above the lava. The sparks take the hero's colour too, and at up to 1 second
// they outlive those of the other bursts here.
Template PlayerDeathEffectTemplate() {
    return Effect("PlayerDeathEffect", {.frames = "effect/death",
                                        .color = kHero,
                                        .rate = 14,
                                        .order = SortingOrder::kLava + 1,
                                        .burst = {.sprite = "effect/spark",
                                                  .count = 28,
                                                  .speed = {0.8f, 2.6f},
                                                  .lifetime = {0.5f, 1},
                                                  .gravity = 1.5f}});
}

Template PlayerSaveEffectTemplate() {
    return Effect("PlayerSaveEffect", {.frames = "effect/save", .color = kHero});
}

// Neither direction nor gravity is given, so the eight sparks fly out all round and do not sink.
Template PortalEnterEffectTemplate() {
    return Effect("PortalEnterEffect", {.frames = "effect/portal_enter",
                                        .color = Palette::kYellow,
                                        .burst = {.sprite = "effect/spark",
                                                  .count = 8,
                                                  .speed = {0.5f, 1},
                                                  .lifetime = {0.25f, 0.45f}}});
}

// Looped and without a burst, so no destroy time is set here to cut it short.
Template ShieldEffectTemplate() {
    return Effect("ShieldEffect", {.frames = "effect/shield", .rate = 15, .looped = true});
}

Template Run1EffectTemplate() {
    return Effect("Run1Effect", {.frames = "effect/run1", .color = kHero});
}

Template Run2EffectTemplate() {
    return Effect("Run2Effect", {.frames = "effect/run2", .color = Palette::kYellow});
}

// The burst names no sprite, so these three specks are drawn without one.
Template DotPickEffectTemplate() {
    return Effect("DotPickEffect",
                  {.frames = "effect/dot_pick",
                   .order = SortingOrder::kPickup,
                   .burst = {.count = 3, .speed = {0.3f, 0.6f}, .lifetime = {0.15f, 0.3f}}});
}

Template CoinPickEffectTemplate() {
    return Effect("CoinPickEffect", {.frames = "effect/coin_pick",
                                     .burst = {.sprite = "effect/spark",
                                               .count = 5,
                                               .speed = {0.5f, 1},
                                               .lifetime = {0.2f, 0.4f},
                                               .gravity = 1}});
}

Template PowerupPickEffectTemplate() {
    return Effect("PowerupPickEffect", {.frames = "effect/powerup_pick",
                                        .burst = {.sprite = "effect/spark",
                                                  .count = 16,
                                                  .speed = {0.9f, 1.8f},
                                                  .lifetime = {0.35f, 0.65f},
                                                  .gravity = 1}});
}

Template PowerupEffectTemplate() {
    return Effect("PowerupEffect",
                  {.frames = "effect/powerup", .rate = 12, .order = SortingOrder::kPickup});
}

// Has the strongest gravity of these effects, so the debris drops faster than other specks do.
Template IceDestroyEffectTemplate() {
    return Effect("IceDestroyEffect", {.frames = "effect/ice_destroy",
                                       .burst = {.sprite = "effect/debris",
                                                 .count = 10,
                                                 .speed = {0.6f, 1.4f},
                                                 .lifetime = {0.3f, 0.55f},
                                                 .gravity = 4}});
}

// At 25 frames per second, six frames would take 0.24 seconds instead of 0.3 at the default rate.
Template CreateBrickEffectTemplate() {
    return Effect("CreateBrickEffect", {.frames = "effect/create_brick", .rate = 25});
}

Template DestroyEffectTemplate() {
    return Effect("DestroyEffect", {.frames = "effect/burst",
                                    .burst = {.sprite = "effect/particle",
                                              .count = 12,
                                              .speed = {0.6f, 1.5f},
                                              .lifetime = {0.3f, 0.55f},
                                              .gravity = 3}});
}

Template BulletBangEffectTemplate() {
    return Effect("BulletBangEffect", {.frames = "effect/bullet_bang", .color = Palette::kGreen});
}

Template CannonAttackEffectTemplate() {
    return Effect("CannonAttackEffect",
                  {.frames = "effect/cannon_attack", .color = Palette::kGreen});
}

Template SnakeExitEffectTemplate() {
    return Effect("SnakeExitEffect", {.frames = "effect/snake_exit", .looped = true});
}

Template SnakeExitUpEffectTemplate() {
    return Effect("SnakeExitUpEffect", {.frames = "effect/snake_exit_up", .looped = true});
}

/// A steady spray of chips out of a wall on the left. It is a snake's only warning, so it is bold.
Template WallDamageEffectTemplate() {
    // Does not go through Effect, which would add a sprite and its frames; a spray that goes on
    // has neither.
    return {"WallDamageEffect", [](SceneObject& root) {
                const Burst chips{.sprite = "effect/debris",
                                  .speed = {0.6f, 1.5f},
                                  .lifetime = {0.25f, 0.5f},
                                  .direction = {-45, 45},
                                  .gravity = 2};
                // The count stays 0, so nothing is thrown out at the start. The chips come from
                // the rate set below.
                auto& particles = AddParticles(root, {.burst = chips});
                // At 45 chips a second, each living 0.25 to 0.5 seconds, roughly 11 to 22 are in
                // the air at once.
                particles.rate = 45;
                // Replaces the small square of the bursts with an upright strip, so that chips
                // start along the face of the wall.
                particles.area = {0, 0.05f};
                // There is no SpriteEffect on this root, so this component is what
                // RemoveChildObjects finds when it clears the spray away.
                root.Add<GameSuperObject>();
            }};
}

}  // namespace vorl
