#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/layout/size_helper.h"

namespace vorl {

/// Adapts its object to the screen once, at wake. Add it after the component that it adapts.
class SizeSetter : public Component {
public:
    /// Removes the setter once it has run; what it adapted stays so.
    bool destroyAfterInit = false;
    RoundFloatEnum roundFloatPreference = RoundFloatEnum::DontRoundFloat;

    /// Does nothing when the setter has run already.
    void Init();
    /// Adapts again, on top of what was adapted before.
    void ForceInit();
    virtual void UpdateSize() = 0;

protected:
    void OnWake() override { Init(); }

private:
    bool start_ = false;
};

class ScaleSetter : public SizeSetter {
public:
    SizeFactor scaleFactorType = SizeFactor::One;

    void UpdateSize() override;
};

/// The setters that derive from it adapt a component first, and then the position.
class PositionSetter : public SizeSetter {
public:
    SizeFactor positionFactorType = SizeFactor::One;

    void UpdateSize() override;
};

class MaskSetter : public PositionSetter {
public:
    SizeFactor maskFactorType = SizeFactor::One;

    void UpdateSize() override;
};

class ColliderSetter : public PositionSetter {
public:
    SizeFactor colliderFactorType = SizeFactor::One;
    Fit colliderFitType = Fit::DontFit;

    void UpdateSize() override;
};

class SpriteSetter : public PositionSetter {
public:
    SizeFactor spriteFactorType = SizeFactor::One;

    void UpdateSize() override;
};

/// Tells an editor that a text field holds a sprite's name. It has no effect in the game.
struct SpriteNameAttribute {
    /// The field that holds the sprite whose collection lists the choices.
    std::string TargetVEXASprite;
};

}  // namespace vorl
