/*
 * Shows an earned star's frames in turn on its image, each for 1 / animationRate seconds, so the
 * default 20 gives 0.05 s a frame. Nothing clears the image afterwards, which leaves the last
 * frame standing.
 */
#include "screens/popups/stage_star_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "framework/widgets/theme.h"

namespace vorl {

Routine StageStarController::Play() {
    for (const Sprite& sprite : sprites) {
        object().Get<Image>().sprite = &sprite;
        co_await Seconds(1 / animationRate);
    }
}

Template StageStarTemplate() {
    return {"StageStar", [](SceneObject& root) {
                const Frames frames = Resources::GetFrames("ui/star_appear");
                root.Add<Image>(frames.data(), theme::kGold).FitRectToSprite();
                root.Add<StageStarController>().sprites = frames;
            }};
}

}  // namespace vorl
