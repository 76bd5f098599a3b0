#pragma once

#include "level/pickups/dot_controller.h"

namespace vorl {

/// A block that the hero breaks in passing, for an extra point and sometimes a coin.
class IceController : public DotController {
public:
    /// The coins inside. Set it before the reset.
    int addCoinsValue = 0;

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnFixedUpdate() override {}
};

Template IceTemplate();

}  // namespace vorl
