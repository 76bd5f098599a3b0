/*
 * Drives a colour from `beginColor` to `endColor` on whatever component of the target holds one.
 * The holder is looked up and kept; an update then blends the two colours, masks the channels,
 * writes the result to the holder or its material, and raises `OnColorChanged`. For sprites and
 * texts the write also decides whether the renderer is on.
 */
#include "framework/animation/tween_color.h"

#include "engine/render/mesh_renderer.h"
#include "framework/core/custom_debug.h"

namespace vorl {
namespace {

constexpr float kFaintestShownAlpha = 0.01f;

Component* FindColorHolder(const SceneObject& object) {
    ITweenColor* best = nullptr;
    for (const auto& component : object.components()) {
        auto* holder = dynamic_cast<ITweenColor*>(component.get());
        // The order of `Kind` is the priority, so reordering the enum changes which component is
        // driven. Of two holders of one kind the first in the object's list stays.
        if (holder && (!best || holder->tweenColorKind() < best->tweenColorKind())) best = holder;
    }
    return dynamic_cast<Component*>(best);
}

MeshRenderer* FindColoredRenderer(const SceneObject& object) {
    auto* renderer = object.Find<MeshRenderer>();
    if (!renderer) return nullptr;
    const auto material = renderer->sharedMaterial();
    if (material && material->HasProperty(Material::kColor)) return renderer;
    CustomDebug::LogWarning("Wrong material!", &object);
    return nullptr;
}

Color Masked(Color color, Color old, const TweenColor::ChannelMask& mask) {
    return {mask[0] ? color.r : old.r, mask[1] ? color.g : old.g, mask[2] ? color.b : old.b,
            mask[3] ? color.a : old.a};
}

}  // namespace

TweenColor& TweenColor::SetColor(SceneObject& go, Color color, float duration) {
    auto& tween = Start<TweenColor>(go, duration);
    // Has to come before the colour is read, as `currentColor` gives black without a holder.
    tween.InitReference(false);
    tween.beginColor = tween.currentColor();
    tween.endColor = color;
    return tween;
}

void TweenColor::setTarget(SceneObject* target) {
    target_ = target;
    InitReference(true);
}

void TweenColor::InitReference(bool force) {
    // Only an `ITweenColor` counts as known. Where a mesh renderer was found before, the search
    // runs again, so an `ITweenColor` added since takes over.
    if (!force && holder()) return;
    holder_ = FindColorHolder(target());
    if (!holder_) holder_ = FindColoredRenderer(target());
}

Color TweenColor::currentColor() const {
    if (holder()) return holder()->tweenColor();
    return material() ? material()->GetColor(Material::kColor) : kBlack;
}

void TweenColor::setCurrentColor(Color color) {
    if (!isReferenceSetUp()) InitReference(false);
    // With nothing to colour, `OnColorChanged` is not raised either.
    if (!isReferenceSetUp()) return;

    const Color old = currentColor();
    // Masked against the present colour, not `beginColor`: with `kAlphaOnly` the holder keeps its
    // own red, green and blue.
    color = Masked(color, old, useChanelMask);
    if (ITweenColor* own = holder()) {
        // Colouring a text rebuilds its mesh.
        if (own->tweenColorKind() != ITweenColor::Kind::Text || color != old)
            own->setTweenColor(color);
        // Reads the colour back from the holder, so it must follow the write. It runs even where a
        // text's unchanged colour was not written.
        SwitchRenderer(*own);
    } else {
        material()->SetColor(Material::kColor, color);
    }
    OnColorChanged();
}

void TweenColor::OnWake() {
    InitReference(false);
    Tweener::OnWake();
}

void TweenColor::OnFirstFrame() {
    // Until this has run the flag is false, so a colour set earlier does not touch the renderer's
    // switch.
    needHandleMeshRenderer_ = !target().Find<IBatchLink>();
}

void TweenColor::TweenUpdateRuntime(float factor, bool /*isFinished*/) {
    // The clamp keeps a factor outside 0 to 1 from running past either colour.
    setCurrentColor(Lerp(beginColor, endColor, Clamp01(factor)));
}

Material* TweenColor::material() const {
    const auto* renderer = dynamic_cast<MeshRenderer*>(holder_.get());
    return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void TweenColor::SwitchRenderer(const ITweenColor& holder) {
    if (!needHandleMeshRenderer_ || holder.tweenColorKind() > ITweenColor::Kind::Text) return;
    if (auto* renderer = holder_->object().Find<Renderer>()) {
        // An alpha of exactly the limit counts as transparent and turns the renderer off.
        renderer->setEnabled(holder.tweenColor().a > kFaintestShownAlpha);
    }
}

}  // namespace vorl
