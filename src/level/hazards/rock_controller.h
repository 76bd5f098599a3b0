#pragma once

#include "level/hazards/hazard.h"

namespace vorl {

/// A monkey's rock. It falls ever faster, through walls.
class RockController : public Hazard {
public:
    FrameAnimation animation{10};
    float speedInit = 0.36f;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    float speed_ = 0;
};

Template RockTemplate();

}  // namespace vorl
