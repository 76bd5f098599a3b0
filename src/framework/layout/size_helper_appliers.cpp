/*
 * Applies the factors, fitting and rounding of SizeHelper to live objects: a method reads its
 * target's current value, adapts it, and writes it back. As the input is the current value, a
 * second call scales again: with a factor of 1.5, 100 becomes 150 and then 225. Fitted sides do
 * not grow this way, being set from the screen.
 */
#include "framework/layout/size_helper.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/toolkit/meshes/quads.h"
#include "framework/toolkit/sliced_sprite.h"
#include "framework/toolkit/sprite.h"
#include "framework/toolkit/text_mesh.h"
#include "framework/toolkit/ui_mask.h"

namespace vorl {
namespace {

// Takes one number, so a rule with separate factors per axis only rounds it.
float Adapted(float value, SizeFactor type, RoundFloatEnum round) {
    return SizeHelper::RoundFloat(SizeHelper::RecalculateValue(value, type), round);
}

Vec2 Adapted(Vec2 value, SizeFactor type, RoundFloatEnum round) {
    return SizeHelper::RecalculatePosition(Vec3(value, 0), type, round);
}

Vec3 Fitted(Vec3 value, SizeFactor type, Fit fit, bool half, RoundFloatEnum round) {
    // Factors go first so that fitting has the last word on a side; rounding comes after both.
    const Vec3 scaled = SizeHelper::RecalculateByFactor(value, type);
    return SizeHelper::RoundVector3(SizeHelper::RecalculateByFit(scaled, fit, half), round);
}

}  // namespace

void SizeHelper::RecalculatePosition(SceneObject* transform, SizeFactor type,
                                     RoundFloatEnum round) {
    if (!transform) return;
    transform->setLocalPosition(Adapted(transform->localPosition(), type, round));
    // The adapted position is 2D, so depth is handled apart: rounded, but not scaled.
    transform->localDepth = RoundFloat(transform->localDepth, round);
}

void SizeHelper::RecalculateScale(SceneObject* transform, SizeFactor type, RoundFloatEnum round) {
    if (transform) transform->setLocalScale(Adapted(transform->localScale(), type, round));
}

void SizeHelper::RecalculateFOV(Camera* camera, SizeFactor type, RoundFloatEnum round) {
    if (camera) camera->setFieldOfView(Adapted(camera->fieldOfView(), type, round));
}

void SizeHelper::RecalculateMask(vexaUIMask* mask, SizeFactor type, RoundFloatEnum round) {
    if (!mask) return;
    mask->size = Adapted(mask->size, type, round);
    mask->Build();
}

void SizeHelper::RecalculateGrid(Grid* grid, SizeFactor type, RoundFloatEnum round) {
    if (!grid) return;
    // Taken as one vector, so that a two-axis rule can give width and height their own factors.
    const Vec2 cell = Adapted(Vec2(grid->cellWidth, grid->cellHeight), type, round);
    grid->cellWidth = cell.x;
    grid->cellHeight = cell.y;
}

void SizeHelper::RecalculateCollider(BoxCollider* collider, SizeFactor type, Fit fit,
                                     RoundFloatEnum round) {
    if (!collider) return;
    // Worked out on the full size, as fitting yields the whole screen and rounding is meant for
    // full lengths: with a factor of 1, a half width of 50.3 rounded to integers goes through
    // 100.6 and 101 to 50.5.
    const Vec3 size(collider->halfSize() * 2.0f, 0);
    collider->setHalfSize(Fitted(size, type, fit, false, round) / 2.0f);
    collider->setOffset(Adapted(collider->offset(), type, round));
}

void SizeHelper::RecalculateSizeParticleSystem(ParticleSystem* system, SizeFactor type,
                                               RoundFloatEnum round) {
    if (!system) return;
    RecalculateScale(&system->object(), type, round);
    // Under a rule such as TwoFactor the object's scale changes, while this single number is only
    // rounded.
    system->startSizeMultiplier = Adapted(system->startSizeMultiplier, type, round);
}

void SizeHelper::RecalculateSizeColorQuad(ColorQuad* quad, SizeFactor type, RoundFloatEnum round) {
    if (quad) quad->setSize(Adapted(quad->size(), type, round));
}

void SizeHelper::RecalculateSizeGradientQuad(GradientQuad* quad, SizeFactor type,
                                             RoundFloatEnum round) {
    if (quad) quad->setSize(Adapted(quad->size(), type, round));
}

void SizeHelper::RecalculateSizeSprite(vexaBaseSprite* sprite, SizeFactor type, Fit fit,
                                       RoundFloatEnum round) {
    if (sprite) sprite->setScale(Fitted(sprite->scale(), type, fit, true, round));
}

void SizeHelper::RecalculateSizeSlicedSprite(vexaSlicedSprite* sprite, SizeFactor type,
                                             RoundFloatEnum round) {
    if (sprite) sprite->setDimensions(Adapted(sprite->dimensions(), type, round));
}

void SizeHelper::RecalculateSizeSpriteFromTexture(vexaSpriteFromTexture* source, SizeFactor type,
                                                  Fit fit, RoundFloatEnum round) {
    if (!source) return;
    source->ForceBuild();
    // Looked up after the build, so the scale goes to the sprite that the object has by then;
    // without one, nothing is scaled.
    RecalculateSizeSprite(source->object().Find<vexaBaseSprite>(), type, fit, round);
}

void SizeHelper::RecalculateSizeText(vexaTextMesh* label, SizeFactor type, RoundFloatEnum round) {
    // Passing a value rather than an object selects the overload that returns its result.
    if (label) label->setScale(RecalculatePosition(label->scale(), type, round));
}

}  // namespace vorl
