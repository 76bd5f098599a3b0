#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/animation/animation_curve.h"
#include "framework/animation/ignore_time_scale.h"
#include "framework/core/delegate.h"
#include "framework/core/invoke_data.h"

namespace vorl {

class ITweener;

using TweenCallback = Delegate<ITweener&>;
/// Its result is ignored.
using WaitAction = std::function<bool()>;

struct TimedCallback {
    TweenCallback callback;
    /// The factor at which it is called.
    float time = 0;
};

class ITweener {
public:
    virtual ~ITweener() = default;

    virtual std::string targetName() const = 0;
    virtual bool isRun() const = 0;

    // Called whenever a run of style `Once` ends.
    virtual void AddOnFinishedDelegate(TweenCallback del) = 0;
    virtual void RemoveOnFinishedDelegate(const TweenCallback& del) = 0;
    virtual void SetOnFinishedDelegate(TweenCallback del) = 0;
};

/// Something with two states that it moves between.
class ITweenerMini {
public:
    virtual ~ITweenerMini() = default;

    // At rest in that state.
    virtual bool isBeginStateSet() const = 0;
    virtual bool isEndStateSet() const = 0;

    // Plays towards that state; `del` replaces the finish callbacks. On an inactive object the
    // state is set, and `del` called, at once.
    virtual void SetBeginState(float delay = 0, TweenCallback del = {}) = 0;
    virtual void SetEndState(float delay = 0, TweenCallback del = {}) = 0;

    // These neither start nor stop a run.
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};

/// Drives one property from a begin value (factor 0) to an end value (factor 1). It runs while it
/// is enabled, and disables itself at wake; a subclass only writes the property.
class Tweener : public IgnoreTimeScale, public ITweener, public ITweenerMini {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };

    static constexpr float TWEEN_FACTOR_EPSILON = 0.001f;
    static constexpr std::string_view kDefaultCurveId = "default";

    /// From (0, 0) to (1, 1).
    static AnimationCurve StraightCurve() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }

    /// For `v` from 0 to 1.
    static float Ease(float v, Method method, bool steeper);

    /// The object's `T`, added if need be, at factor 0.
    template <class T>
    static T& InitGO(SceneObject& go, std::optional<float> seconds = {}) {
        T& tween = go.GetOrAdd<T>();
        tween.factor_ = 0;
        tween.duration = seconds.value_or(tween.duration);
        return tween;
    }

    Method method = Method::Linear;
    Style style = Style::Once;
    /// With `useCurve`, applied after the method.
    AnimationCurve animationCurve = StraightCurve();
    bool useCurve = false;
    bool ignoreTimeScale = true;
    float duration = 1;
    /// A factor on the duration.
    float scaleDuration = 1;
    bool steeperCurves = true;
    /// Called after the finish callbacks.
    InvokeData invokeWhenFinished;
    bool shouldSetBeginStateAtStart = false;
    /// Where an editor finds the curve in `TweensCurves`.
    std::string animationCurveId{kDefaultCurveId};
    /// A mark for callers; the tween does not read it.
    bool notUsedForScreenAnimatingCondition = false;

    // Playing

    /// Goes on from the present factor. A delay that has been waited for is not waited for again.
    void Play(bool forward);
    void Reverse() { isReversed_ = !isReversed_; }
    bool isReversed() const { return isReversed_; }
    void setIsReversed(bool reversed) { isReversed_ = reversed; }
    /// Jumps to where a run in the present direction starts.
    void ResetTween(bool isFinished = false);
    /// Writes the property for a factor, which is eased first. The tween's own factor stays.
    void Sample(float value, bool isFinished);

    bool isRun() const override { return enabled(); }
    bool isBeginStateSet() const override;
    bool isEndStateSet() const override;
    void SetBeginState(float delay = 0, TweenCallback del = {}) override;
    void SetEndState(float delay = 0, TweenCallback del = {}) override;
    void SetBeginStateDefault() { SetBeginState(); }
    void SetEndStateDefault() { SetEndState(); }
    void SetBeginStateImmediately() override { JumpTo(0, true); }
    void SetEndStateImmediately() override { JumpTo(1, true); }

    // Settings

    /// Seconds before the next run begins.
    void setDelay(float seconds);
    void SwitchOnCurve() { useCurve = true; }
    void SwitchOffCurve() { useCurve = false; }
    void ResetScaleDuration() { scaleDuration = 1; }
    float factor() const { return factor_; }
    /// The factor's change in a second, with its sign.
    float amountPerDelta();
    SceneObject& cachedTransform() const { return object(); }
    std::string targetName() const override { return object().name(); }

    // Callbacks

    void AddOnFinishedDelegate(TweenCallback del) override;
    void RemoveOnFinishedDelegate(const TweenCallback& del) override;
    void SetOnFinishedDelegate(TweenCallback del) override;

    /// Called in the frame in which the growing factor reaches its time. An empty key, or one that
    /// is taken, is ignored.
    void AddTimedCallback(const std::string& key, TimedCallback timedCallback);
    void AddTimedCallback(const std::string& key, float time, TweenCallback call);
    void RemoveTimedCallback(std::string_view key);
    void ClearAllTimedCallbacks() { timedCallbacks_.clear(); }
    /// The one timed callback that needs no key; an empty `call` removes it.
    void SetTimedCallback(float time, TweenCallback call);

    /// Calls back after scaled seconds, whether the tween runs or not. Timers that overlap all call
    /// the newest callback.
    void RunWaitTimer(float waitTime, WaitAction callback);
    void ResetWaitTimer();

    /// An editor's preview of an eased factor.
    virtual void TweenUpdateEditor(float factor) { TweenUpdateRuntime(factor, false); }

protected:
    /// Writes the property, or does nothing when its holder is missing. A curve may take the factor
    /// beyond 0 and 1.
    virtual void TweenUpdateRuntime(float factor, bool isFinished) = 0;

    /// For static starters: as `InitGO`, and playing forward.
    template <class T>
    static T& Start(SceneObject& go, float seconds) {
        T& tween = InitGO<T>(go, seconds);
        tween.Play(true);
        return tween;
    }

    void OnWake() override;
    void OnFrame() override;

private:
    void JumpTo(float factor, bool isFinished);
    void PlayTowards(bool end, float delay, TweenCallback del);
    void CallTimedCallbacks(float from, float to);
    void Finish();
    Routine WaitAndDo(float wait);

    float factor_ = 0;
    bool isReversed_ = false;
    /// Turns at each bounce of a ping-pong, and back when the duration changes.
    bool bounced_ = false;
    float bouncedDuration_ = 0;
    float delay_ = 0;
    /// Fixed in a run's first frame.
    std::optional<double> startTime_;
    std::vector<TweenCallback> onFinished_;
    std::vector<std::pair<std::string, TimedCallback>> timedCallbacks_;
    WaitAction waitAndDoCallback_;
    std::vector<RoutineHandle> waitTimers_;
};

}  // namespace vorl
