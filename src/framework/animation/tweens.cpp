/*
 * Writes the factor that Tweener computes into concrete properties: position, layout size, angle,
 * scale, camera, light, material, particles and image fill. Each TweenUpdateRuntime blends a begin
 * and an end value and writes the result. Where the property belongs to another component, that is
 * looked up first and the write is skipped if it is missing. The static starters call Start, which
 * resets the factor to 0 and enables the tween, and then fill in the begin and end values. Start
 * leaves style, curve and delay as they were, so a tween that is used again keeps them.
 */
#include "framework/animation/tweens.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "framework/core/scene_object_extension.h"
#include "framework/layout/gui_layouter.h"
#include "framework/layout/size_helper.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {

TweenPosition& TweenPosition::SetPosition(SceneObject& go, Vec2 position, float duration) {
    auto& tween = Start<TweenPosition>(go, duration);
    tween.beginPosition = go.localPosition();
    tween.endPosition = position;
    return tween;
}

// The positions are scaled before the base class wakes, because Tweener::OnWake may write the
// begin position at once. Positions assigned after waking are used as given.
void TweenPosition::OnWake() {
    if (!useAbsolutePosValues) {
        const Vec2 factors =
            needRecalculatePositions ? SizeHelper::Factors() : Vec2(vexaSystem::retinaFactor());
        beginPosition *= factors;
        endPosition *= factors;
    }
    Tweener::OnWake();
}

void TweenPosition::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    object().setLocalPosition(glm::mix(beginPosition, endPosition, factor));
}

void TweenGUICellSize::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    // Looked up when first needed and then kept in the handle. While no cell is found, each update
    // tries again.
    if (!cell) cell = object().Find<GUILayoutCell>();
    if (!cell) return;
    cell->setSizeValue(std::lerp(beginSize, endSize, factor));
    // The new size has to be set before the layouter runs, or the neighbours would be placed by
    // the old one.
    if (GUILayouter* layouter = cell->layouter()) layouter->UpdateLayout();
}

TweenRotation& TweenRotation::SetRatation(SceneObject& go, float rotation, float duration) {
    auto& tween = Start<TweenRotation>(go, duration);
    tween.beginRotation = tween.currentRotation();
    tween.endRotation = rotation;
    return tween;
}

void TweenRotation::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    // From 350 to 10 the halfway angle is 180. An end of 370 turns the short way instead.
    targetTransform().setLocalAngle(std::lerp(beginRotation, endRotation, factor));
}

TweenScale& TweenScale::SetScale(SceneObject& go, Vec2 scale, float duration) {
    auto& tween = Start<TweenScale>(go, duration);
    // Read from the target that is written later, which need not be `go`.
    tween.beginScale = tween.currentScale();
    tween.endScale = scale;
    return tween;
}

void TweenScale::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    targetTransform().setLocalScale(glm::mix(beginScale, endScale, factor));
}

TweenTransform& TweenTransform::SetTransform(SceneObject& go, SceneObject& transform,
                                             float duration) {
    auto& tween = Start<TweenTransform>(go, duration);
    tween.beginTransform = go;
    tween.endTransform = transform;
    return tween;
}

void TweenTransform::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    // Both ends are read anew in each update, so they may move during the run. When one is gone
    // the object stays where it is, though the run goes on.
    if (!beginTransform || !endTransform) return;
    const SceneObject& from = *beginTransform;
    const SceneObject& to = *endTransform;
    // When the object is its own begin, each step starts from where the last one left it. On the
    // way from 0 to 100, factors of 0.5 and 0.75 give 50 and then 87.5, and a factor of 1 still
    // lands on 100.
    object().setPosition(glm::mix(from.position(), to.position(), factor));
    object().setAngle(std::lerp(from.angle(), to.angle(), ignoreRotation ? 0 : factor));
    if (ignoreZ) return;
    TransformExtension::SetGlobalPositionZ(object(), std::lerp(from.depth(), to.depth(), factor));
}

void TweenCameraHeight::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    const float height = std::lerp(beginHeight, endHeight, factor);
    // The margin is split evenly: a height of 0.5 starts at 0.25 and leaves 0.25 above.
    if (auto* camera = object().Find<Camera>()) camera->viewport = {0, (1 - height) / 2, 1, height};
}

void TweenCameraSize::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    if (auto* camera = object().Find<Camera>()) {
        camera->orthographicSize = std::lerp(beginSize, endSize, factor);
    }
}

void TweenFOV::OnFrame() {
    // Raised ahead of the base step, and so also in frames that only wait for the delay.
    OnFovUpdate.Raise();
    Tweener::OnFrame();
}

void TweenFOV::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    if (auto* camera = object().Find<Camera>()) {
        camera->setFieldOfView(std::lerp(beginFOV, endFOV, factor));
    }
}

TweenAmbientLight& TweenAmbientLight::SetGlobalAmbientColor(SceneObject& go, Color color,
                                                            float duration) {
    auto& tween = Start<TweenAmbientLight>(go, duration);
    // Without a main camera, beginColor keeps its earlier value.
    if (const Camera* camera = Camera::main()) tween.beginColor = camera->ambientLight;
    tween.endColor = color;
    return tween;
}

void TweenAmbientLight::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    if (Camera* camera = Camera::main()) {
        // The factor is clamped, so a curve that overshoots cannot take the colour beyond its two
        // ends.
        camera->ambientLight = Lerp(beginColor, endColor, Clamp01(factor));
    }
}

TweenMaterialTransparency& TweenMaterialTransparency::SetTransparency(SceneObject& go,
                                                                      float transparency,
                                                                      float duration) {
    auto& tween = Start<TweenMaterialTransparency>(go, duration);
    // Reading the present value already gives the renderer its own material, before the first
    // update.
    if (const Material* material = tween.OwnMaterial()) {
        tween.beginTransparency = material->GetFloat(tween.shaderTransparencyId);
    }
    tween.endTransparency = transparency;
    return tween;
}

void TweenMaterialTransparency::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    if (Material* material = OwnMaterial()) {
        material->SetFloat(shaderTransparencyId,
                           std::lerp(beginTransparency, endTransparency, Clamp01(factor)));
    }
}

Material* TweenMaterialTransparency::OwnMaterial() {
    auto* renderer = object().Find<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return nullptr;
    // The copy is made once and found again by comparing pointers, so other users of the shared
    // material do not change with it. If the renderer is given a different material during a run,
    // that one is copied in turn and replaces the old copy.
    if (renderer->sharedMaterial() != material_) {
        material_ = std::make_shared<Material>(*renderer->sharedMaterial());
        renderer->setSharedMaterial(material_);
    }
    return material_.get();
}

TweenParticleSystemStartSize& TweenParticleSystemStartSize::SetSize(SceneObject& go, float size,
                                                                    float duration) {
    auto& tween = Start<TweenParticleSystemStartSize>(go, duration);
    if (auto* system = go.Find<ParticleSystem>()) tween.beginSize = system->startSizeMultiplier;
    tween.endSize = size;
    return tween;
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    if (auto* system = object().Find<ParticleSystem>()) {
        system->startSizeMultiplier = std::lerp(beginSize, endSize, factor);
    }
}

TweenFillAmount& TweenFillAmount::SetFillAmount(Image& image, float amount, float duration) {
    auto& tween = Start<TweenFillAmount>(image.object(), duration);
    // These settings stay on the object's tween after the run.
    tween.method = Method::EaseOut;
    tween.steeperCurves = false;
    tween.beginAmount = image.fillAmount;
    tween.endAmount = amount;
    return tween;
}

void TweenFillAmount::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    auto* image = object().Find<Image>();
    if (!image) return;
    // The result is clamped, not the factor: from 0.2 to 1, a factor of 1.1 gives 1.08, which is
    // written as 1.
    image->fillAmount = Clamp01(std::lerp(beginAmount, endAmount, factor));
    Guarded(onUpdate);
}

}  // namespace vorl
