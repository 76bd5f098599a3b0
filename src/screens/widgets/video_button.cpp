/*
 * Switches a push button between offering a video, saying that there is none, being free of
 * videos, and waiting for a video to end. Each change passes through `SetUsable`, which also
 * clears `awaitingVideo_`. Only `Refresh` sets that flag, so a newly loaded video changes just the
 * buttons that are telling of its absence.
 */
#include "screens/widgets/video_button.h"

#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr const char* kVideoIcon = "ui/icon_video";

}  // namespace

bool VideoButton::videoReady() {
    return AdvertisingManager::Instance()->IsVideoAvailable();
}

void VideoButton::EnableChestBtnWithVideo() {
    SetUsable(true);
    button().caption->setTextKey(captionKey);
    button().setIcon(kVideoIcon);
}

void VideoButton::DisableChestBtnWithCaptionKey(const std::string& key) {
    // This makes the button usable as well, so the disabling has to follow it.
    if (!key.empty()) EnableWithoutVideo(key);
    SetUsable(false);
}

void VideoButton::Refresh() {
    if (videoReady()) return EnableChestBtnWithVideo();
    DisableChestBtnWithCaptionKey("str.btn.noAdAvailable");
    // Set last, because the call above clears it through `SetUsable`.
    awaitingVideo_ = true;
}

void VideoButton::EnableWithoutVideo(const std::string& key, TextArgs args) {
    SetUsable(true);
    button().caption->SetParams(std::move(args));
    button().caption->setTextKey(key);
    button().setIcon({});
}

void VideoButton::Watch(const std::string& reward, std::function<void(bool)> onFinished,
                        std::string_view placement) {
    // Comes before the request, since the answer may arrive at once and its handler may enable the
    // button again. It also clears `awaitingVideo_`, so a video that loads in the meantime does
    // not bring the offer back.
    DisableChestBtnWithCaptionKey();
    const auto finish = [reward, onFinished = std::move(onFinished)](bool rewarded) {
        if (rewarded)
            AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::watched_video + reward);
        onFinished(rewarded);
    };
    AdvertisingManager::Instance()->ShowVideo(finish, placement.empty() ? reward : placement);
}

void VideoButton::SetUsable(bool usable) {
    awaitingVideo_ = false;
    button().setUsable(usable);
}

void VideoButton::OnWake() {
    Listen(AdvertisingManager::OnVideoReady, [this] {
        if (awaitingVideo_) Refresh();
    });
}

void VideoButton::OnDestroy() {
    if (AdvertisingManager* ads = AdvertisingManager::Instance()) ads->ResetVideoCallback();
}

VideoButton& AddVideoButton(SceneObject& parent, std::string name, ButtonOptions options) {
    options.icon = kVideoIcon;
    options.color = theme::kTeal;
    auto& video = AddButton(parent, std::move(name), options).object().Add<VideoButton>();
    video.captionKey = options.key;
    // A new text changes the caption's width, so the caption and the icon are centred again after
    // each resize.
    video.button().caption->textFieldDidResized = [&video](TextFieldNew&) {
        video.TextFieldVideoDidResized();
    };
    return video;
}

}  // namespace vorl
