#pragma once

#include <utility>
#include <vector>

#include "data/maps/tile_size.h"
#include "engine/scene/scene_object.h"

namespace vorl {

class GameController;
class ParticleSystem;
class PlayerController;
class RotorController;

/// The base of everything a level is built from. An object is lent by `LevelObjectPool`, attached
/// to the run by `Reset`, and works until it is removed or left far below the hero.
class GameSuperObject : public Component {
public:
    static constexpr float tileSize = kTileSize;

    /// The rotating block that carries this object, if any. Removal clears it.
    Handle<RotorController> rc;

    /// Attaches the object to the current run. Call it once the object is parented and placed.
    void Reset();
    /// Detaches the object and hands it back to the pool. Harmless on one that is already free.
    void RemoveWithEffect(bool addEffect);
    bool removed() const { return !gc; }

    /// False only when `other` lies at least a tile, less `reduceDistance`, ahead along
    /// `direction`.
    bool CollidedWithTransformAndDirection(const SceneObject& other, Vec2 direction,
                                           float reduceDistance) const;

    /// The block that carries this object has made a quarter turn: +1 clockwise, -1 anticlockwise.
    virtual void OnRotated(int /*direction*/) {}

protected:
    /// Once in the object's life, and on its first frame.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Each time the object is taken into a level.
    virtual void OnReset() {}
    /// Each frame and each physics step, while the object is attached and the run is not paused.
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    /// Only after a reset, and while the references below still hold.
    virtual void OnRemove(bool /*addEffect*/) {}

    /// For `OnReset`: listens until the object is removed.
    template <class... Args>
    void ListenUntilRemoved(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        attachedSubscriptions_.push_back(event.Subscribe(std::move(listener)));
    }

    /// These three are empty while the object is in the pool.
    Handle<GameController> gc;
    Handle<SceneObject> playerTransform;
    Handle<PlayerController> playerController;
    /// The particle system on this same scene object, if any. It plays from each reset.
    Handle<ParticleSystem> ps;

private:
    void OnWake() final;
    void OnFirstFrame() final { OnStart(); }
    void OnFrame() final;
    void OnStep() final;

    bool working() const;

    std::vector<Subscription> attachedSubscriptions_;
    bool leaving_ = false;
};

}  // namespace vorl
