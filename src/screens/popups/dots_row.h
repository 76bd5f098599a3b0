#pragma once

#include "screens/screen.h"

namespace vorl {

/// The stage-won popup's row for the all-dots prize: a bar that fills to the run's share of the
/// dots and, when that is all of them, gives way to the prize.
class DotsRow : public Screen {
public:
    static constexpr float kHeight = 34;

    Handle<TextFieldNew> headerDotsLabel;
    /// The bar and the prize's icon, which leave together.
    Handle<SceneObject> nodeDotsProgressTransform;
    Handle<Image> dotsProgressBar;
    Handle<Image> prizeImage;
    Handle<TextFieldNew> prizeLabel;

    /// Shows the empty bar and the active stage's prize.
    void Prepare();
    /// A stage without dots counts as fully collected.
    bool prizeWon() const { return collected_ >= all_; }

    Routine StartDotProgressAnimation();
    Routine ShowNodePrize();
    /// For a popup that closes while the bar fills.
    void StopSound() { dotsAudioSource_.Stop(); }

private:
    void ShowProgress(float progress);

    int collected_ = 0;
    int all_ = 0;
    bool coinsPrize_ = true;
    SoundLoop dotsAudioSource_;
};

DotsRow& AddDotsRow(SceneObject& parent, Vec2 position);

}  // namespace vorl
