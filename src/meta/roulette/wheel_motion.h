#pragma once

namespace vorl {

/// How the prize wheel turns, and how its pegs flick the arrow. The first spins are steered to good
/// sectors by their cooldown alone, so these numbers decide prizes.
class WheelMotion {
public:
    static constexpr int kSectorCount = 8;
    static constexpr float kSectorAngle = 360.0f / kSectorCount;

    struct Events {
        /// A peg has let the arrow go.
        bool tick = false;
        bool stopped = false;
    };

    /// Seconds at full speed, for a spin that is a favoured one in `winChances` of 100 cases.
    static float DrawCooldown(int winChances);
    /// The sector under the pointer when the wheel stands at `angle`.
    static int SectorAt(float angle);

    void Spin(float cooldown);
    /// Once a frame.
    void SlowDown(float elapsed);
    /// Once a physics step.
    Events Step(float elapsed);

    bool turning() const { return rotateWheel_; }
    /// Degrees, anticlockwise.
    float wheelAngle() const { return -wheelRotation_; }
    /// The angle at `fraction` of the way through the last step, for drawing between steps.
    float blendedAngle(float fraction) const { return wheelAngle() - lastTurn_ * (1 - fraction); }
    float arrowAngle() const { return -arrowTilt_; }

private:
    void RelaxArrow(float elapsed);

    bool rotateWheel_ = false;
    /// Negative while the wheel turns forward.
    float wheelRotation_ = 0;
    float lastTurn_ = 0;
    /// Degrees in a sixtieth of a second.
    float wheelSpeed_ = 0;
    float wheelSpeedCooldown_ = 0;
    /// A peg holds the arrow up while the wheel turns forward.
    bool arrowTag_ = false;
    float arrowTilt_ = 0;
};

}  // namespace vorl
