#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorl {

/// The hook of the personal-data consent flow.
class GDPR : public Component {
public:
    /// The last one to wake, which outlasts its scene. Null when there is none.
    static GDPR* instance();

    /// This platform has no consent flow and never calls back, so nothing may wait for it.
    static void Initialize(const std::function<void(bool consent)>& callback = {});

    /// Freezes and silences the game for good.
    static void OnPersonalDataDeletingDetect();

protected:
    void OnWake() override;
};

}  // namespace vorl
