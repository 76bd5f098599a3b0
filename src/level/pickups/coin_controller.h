#pragma once

#include "level/pickups/dot_controller.h"

namespace vorl {

/// A coin. Its frame comes from the run's shared counter, so all coins spin in step.
class CoinController : public DotController {
public:
    Frames sprites;

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnUpdate() override;

private:
    void UpdateSprite();
};

Template CoinTemplate();

}  // namespace vorl
