#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/widgets/push_button.h"

namespace vorl {

/// Makes the push button on its object an offer of a rewarded video. A video that ends after the
/// button has gone calls nobody back.
class VideoButton : public Component {
public:
    /// The caption while a video is on offer.
    std::string captionKey;

    static bool videoReady();
    PushButton& button() const { return object().Get<PushButton>(); }

    void TextFieldVideoDidResized() const { button().CenterCaptionBesideIcon(); }

    void EnableChestBtnWithVideo();
    /// With a key, that caption replaces the icon and the offer; without one, both stay.
    void DisableChestBtnWithCaptionKey(const std::string& key = {});
    /// Offers a video, or says that there is none until one has loaded.
    void Refresh();
    /// Usable and without the video icon, for what is free or costs coins.
    void EnableWithoutVideo(const std::string& key, TextArgs args = {});

    /// Shows a video, and keeps the button disabled until the caller decides otherwise. An earned
    /// reward is logged as "watched_video" and `reward`, which is also the placement unless one is
    /// given.
    void Watch(const std::string& reward, std::function<void(bool rewarded)> onFinished,
               std::string_view placement = {});

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void SetUsable(bool usable);

    bool awaitingVideo_ = false;
};

/// Teal, with the video icon; `options.key` is the caption of the offer.
VideoButton& AddVideoButton(SceneObject& parent, std::string name, ButtonOptions options);

}  // namespace vorl
