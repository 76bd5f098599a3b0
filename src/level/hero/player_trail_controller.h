#pragma once

#include "level/level_object/game_super_object.h"

namespace vorl {

/// The streak behind the flying hero, who lengthens it. Cut loose, it shrinks away where it is.
class PlayerTrailController : public GameSuperObject {
public:
    Handle<SceneObject> edgesTransform;
    Handle<SceneObject> centerTransform;
    /// How fast it shrinks once detached.
    float wrapSpeed = 5;
    float lengthMax = 0;
    bool detached = false;

    float length() const { return length_; }
    /// Kept from 0 to `lengthMax`.
    void setLength(float length);

protected:
    void OnReset() override;
    void OnFixedUpdate() override;

private:
    void UpdateLines();

    float length_ = 0;
};

Template PlayerTrailTemplate();

}  // namespace vorl
