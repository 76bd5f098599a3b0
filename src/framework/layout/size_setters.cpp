/*
 * Adapts a scene object to the screen at most once through Init, or again on each ForceInit, with
 * the sizing itself left to SizeHelper.
 */
#include "framework/layout/size_setters.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/toolkit/base_sprite.h"
#include "framework/toolkit/ui_mask.h"

namespace vorl {

void SizeSetter::Init() {
    // The flag is set before the work, so a call that comes back here during UpdateSize returns at
    // once.
    if (std::exchange(start_, true)) return;
    UpdateSize();
    if (destroyAfterInit) DestroyComponent();
}

void SizeSetter::ForceInit() {
    UpdateSize();
    // A later Init, the one at wake included, then does nothing.
    start_ = true;
}

void ScaleSetter::UpdateSize() {
    SizeHelper::RecalculateScale(&object(), scaleFactorType, roundFloatPreference);
}

void PositionSetter::UpdateSize() {
    SizeHelper::RecalculatePosition(&object(), positionFactorType, roundFloatPreference);
}

void MaskSetter::UpdateSize() {
    SizeHelper::RecalculateMask(object().Find<vexaUIMask>(), maskFactorType, roundFloatPreference);
    // The qualified name bypasses virtual dispatch; a plain UpdateSize() would call this override
    // again without end.
    PositionSetter::UpdateSize();
}

void ColliderSetter::UpdateSize() {
    SizeHelper::RecalculateCollider(object().Find<BoxCollider>(), colliderFactorType,
                                    colliderFitType, roundFloatPreference);
    PositionSetter::UpdateSize();
}

void SpriteSetter::UpdateSize() {
    SizeHelper::RecalculateSizeSprite(object().Find<vexaBaseSprite>(), spriteFactorType,
                                      Fit::DontFit, roundFloatPreference);
    PositionSetter::UpdateSize();
}

}  // namespace vorl
