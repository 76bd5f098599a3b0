#pragma once

#include <array>
#include <vector>

#include "framework/toolkit/sprite.h"

namespace vorl {

/// A sprite that shows only a filled part of its picture. A change shows with the next frame hook.
class vexaProgressBar : public vexaSprite {
public:
    /// The radial ones sweep clockwise: a quarter turn about the lower left corner, half a turn
    /// about the middle of the lower edge, a whole turn from the top about the centre.
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// The quarters of a whole turn, each as x0, x1, y0, y1, with y counted from the top.
    static constexpr std::array<float, 16> constRadial360Matrix{
        0.5f, 1, 0, 0.5f, 0.5f, 1, 0.5f, 1, 0, 0.5f, 0.5f, 1, 0, 0.5f, 0, 0.5f};

    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection direction) { Change(fillDirection_, direction); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }
    /// Fills from the other end.
    bool invert() const { return invert_; }
    void setInvert(bool invert) { Change(invert_, invert); }
    /// Shows the picture turned by a quarter.
    bool rotated() const { return rotated_; }
    void setRotated(bool rotated) { Change(rotated_, rotated); }

    void BuildMesh();

    int GetCurrentVertexCount() const override { return static_cast<int>(corners_.size()); }
    void UpdateColors() override { BuildMesh(); }
    void UpdateVertices() override { BuildMesh(); }
    void UpdateGeometry() override { BuildMesh(); }

protected:
    void OnFrame() override;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) changed_ = true;
    }

    bool isLinear() const { return fillDirection_ <= FillDirection::Vertical; }
    void CutLinear(Vec2 size);
    void CutRadial();

    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
    bool rotated_ = false;
    bool changed_ = false;
    /// Four for each piece, in fractions of the picture from its lower left corner.
    std::vector<Vec2> corners_;
    std::vector<Pixel> cornerColors_;
};

}  // namespace vorl
