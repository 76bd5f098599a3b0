/*
 * Builds and runs the title screen: drifting clouds, a logo and hint that appear after a short
 * delay, and a tap that zooms the whole screen before the game state changes. The first frame
 * hides logo and hint, starts the services and calls StartGame; from then on OnFrame replaces each
 * cloud that leaves on the right. InitializeGDPR leads through its callback to the same two calls.
 */
#include "meta/title/main_menu_controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "framework/core/log.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/music_controller.h"
#include "services/native/gdpr.h"

namespace vorl {
namespace {

// The first clouds start anywhere from here to 130. Replacements start between here and -140,
// already out of sight on the left.
constexpr float kLeftmostCloudX = -200;
constexpr float kRightmostFirstCloudX = 130;
/// Beyond this a cloud has left the screen, on either side.
constexpr float kCloudEdgeX = 140;
constexpr float kLowestCloudY = -60;
constexpr float kCloudSpacing = 15;
constexpr float kSlowestCloud = 8;
constexpr float kFastestCloud = 12;

constexpr float kZoomScale = 60;
constexpr float kZoomTime = 0.5f;
constexpr float kBlinkPeriod = 1;

/// Shows its label for most of every period.
class HintPulse : public Component {
    void OnFrame() override {
        auto& label = object().Get<TextFieldNew>();
        // At time 12.5 the remainder is 0.5 and the label is opaque; at 12.8 it is 0.8 and the
        // alpha drops to 0.25.
        label.setColor(
            label.color().WithAlpha(std::fmod(Time::now(), kBlinkPeriod) < 0.7 ? 1 : 0.25f));
    }
};

void BuildMainMenu(SceneObject& root) {
    auto& title = root.Add<MainMenuController>();
    SceneObject& backdrop = AddAnimation(root, "Backdrop", "title/backdrop").object();
    backdrop.rect().setAnchor(anchor::kBottom).setPivot(anchor::kBottom);
    title.cloudsNode = AddBox(root, "Clouds", {0, 50});
    // The templates refer to these sprites without copying them, so the frames have to outlive the
    // templates.
    for (const Sprite& cloud : Resources::GetFrames("title/cloud")) {
        title.cloudsTemplates.push_back(
            {"Cloud", [&cloud](SceneObject& o) { o.Add<Image>(&cloud).FitRectToSprite(); }});
    }

    title.logo = AddAnimation(root, "Logo", "title/logo", {0, 92}).object();
    SceneObject& hint =
        AddPanel(root, "TapToPlay", "ui/plate", {0, 30}, {132, 18}, kBlack.WithAlpha(0.75f))
            .object();
    hint.rect().setAnchor(anchor::kBottom);
    AddLabel(hint, "Label", {.key = "str.tapToPlay", .maxWidth = 124}).object().Add<HintPulse>();
    title.tapToPlay = hint;

    AddVeil(root, "BtnPlay", kClear).object().Add<Button>().onClick =
        Bind(title, &MainMenuController::OpenScoreScreen);
}

}  // namespace

void MainMenuController::OnFirstFrame() {
    // Both stay hidden until ShowLogo turns them on, 0.1 seconds after StartGame.
    logo->setActive(false);
    tapToPlay->setActive(false);
    dm().InitServices();
    StartGame();
}

void MainMenuController::StartGame() {
    screens().setTouchesEnabled(true);
    StartShowingLogo();
    // One row for each of the seven clouds, 15 apart, from y = -60 up to 30.
    float y = kLowestCloudY;
    for (Cloud& cloud : clouds_) {
        cloud = NewCloud(kRightmostFirstCloudX, y);
        y += kCloudSpacing;
    }
}

Routine MainMenuController::ShowLogo() {
    co_await Seconds(0.1f);
    logo->setActive(true);
    tapToPlay->setActive(true);
}

void MainMenuController::OnFrame() {
    for (Cloud& cloud : clouds_) {
        // A slot has no cloud until StartGame fills it.
        if (!cloud.object) continue;
        const Vec2 position =
            cloud.object->rect().anchoredPosition() + Vec2(Time::delta() * cloud.speed, 0);
        cloud.object->rect().setAnchoredPosition(position);
        if (position.x <= kCloudEdgeX) continue;
        cloud.object->Destroy();
        // The replacement keeps the row of the cloud it follows, so the rows stay evenly spaced;
        // its speed is drawn anew.
        cloud = NewCloud(-kCloudEdgeX, position.y);
    }
}

MainMenuController::Cloud MainMenuController::NewCloud(float rightmostX, float y) {
    RandomStream& random = Random::cosmetic();
    return {AddCloudOnPosition({random.Range(kLeftmostCloudX, rightmostX), y}),
            random.Range(kSlowestCloud, kFastestCloud)};
}

SceneObject& MainMenuController::AddCloudOnPosition(Vec2 cPos) {
    const int pick = Random::cosmetic().Range(0, static_cast<int>(cloudsTemplates.size()));
    SceneObject& cloud = Instantiate(cloudsTemplates.at(pick), cloudsNode);
    // Puts the new cloud behind those already drifting.
    cloud.setSiblingIndex(0);
    cloud.rect().setAnchoredPosition(cPos);
    return cloud;
}

void MainMenuController::OpenScoreScreen() {
    // Closing the gate first keeps a second tap from starting the transition again. Here it is
    // reopened only by StartGame.
    screens().setTouchesEnabled(false);
    screens().PlayFadeSound(1);
    tapToPlay->setActive(false);
    Animate(*this).ScaleTo(0.9f, 0.2f, Easing::easeOut, ScaleUpAndOpenScoreScreen());
    MusicController::instance()->FadeMusicOut(0.7f);
}

Routine MainMenuController::ScaleUpAndOpenScoreScreen() {
    co_await NextFrame();
    Animate(*this).ScaleTo(kZoomScale, kZoomTime, Easing::easeInOut);
    // The state change takes this screen down, so the zoom has to finish first.
    co_await Seconds(kZoomTime);

    if (dm().tutorialStage() != TutorialStage::Controls) {
        screens().setGameState(GameState::GameOver);
        co_return;
    }
    // The stage is chosen before the state change, because that call already builds the run's
    // screen.
    dm().setActiveStage(0);
    screens().setGameState(GameState::GameActive);
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::tutorial_started);
}

Routine MainMenuController::ScaleDown() {
    co_await NextFrame();
    Animate(*this).ScaleTo(1, kZoomTime, Easing::easeInOut);
}

Routine MainMenuController::InitializeGDPR() {
    co_await NextFrame();
    // The answer may come after the screen is gone; the handle is then null and the answer is
    // dropped.
    GDPR::Initialize([self = Handle(this)](bool consent) {
        if (self) self->PrivacyPluginResponseCallback(consent);
    });
}

void MainMenuController::PrivacyPluginResponseCallback(bool /*consent*/) {
    Log::Green("PrivacyPluginResponseCallback");
    // The first answer finds false and goes on; later ones find true and return, so the services
    // and clouds are not started again from here.
    if (std::exchange(skipCallback_, true)) return;
    dm().InitServices();
    StartGame();
}

Template MainMenuTemplate() {
    return {"MainMenuController", BuildMainMenu};
}

}  // namespace vorl
