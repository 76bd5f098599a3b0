#pragma once

#include <array>

#include "screens/screen.h"

namespace vorl {

class GameOverController;

/// One stage on the map: its number and stars, or a lock.
class ButtonArcadeLevelController : public Screen {
public:
    static constexpr Color kOpenedColor = theme::kEmber;
    static constexpr Color kLockedColor = theme::kDarkStone;
    static constexpr Vec2 kSize{32, 32};

    Handle<Image> image;
    std::array<Handle<Image>, 3> stars;
    Handle<TextFieldNew> label;
    /// The lock.
    Handle<SceneObject> icon;
    /// Says that the stage's all-dots prize is still to be won.
    Handle<SceneObject> allDotIndicatorBg;
    Template unlockEffectTemplate;

    int stageIndex = 0;
    Handle<GameOverController> listener;

    bool disabled() const { return icon->activeSelf(); }
    void setDisabled(bool disabled);
    int starsCount() const { return starsCount_; }
    void setStarsCount(int count);
    const std::string& lblText() const { return label->text(); }
    void setLblText(const std::string& text) { label->setText(text); }
    /// Lets another image, the map's marker, stand in for the button's own.
    void setImageBackground(Image& background);

    void ShowUnlockAnimation();

    void BtnClick();
    /// With `click` false the finger has only slid on or off.
    void BtnPointerDown(bool click);
    void BtnPointerUp(bool click);

private:
    void ShowPressed(bool pressed) const;

    Handle<Image> imageBackground_;
    int starsCount_ = 0;
    bool pointerDown_ = false;
};

Template StageButtonTemplate();

}  // namespace vorl
