/*
 * Describes the game's two scenes, each as a name and a function that fills a scene object. The
 * splash scene makes the data hub, the start-up services and the splash screen. The game scene
 * makes the audio controllers, a camera and canvas, and the GameStateController, which gets
 * templates for its screens and popups instead of finished objects. Both scenes get their canvas
 * and camera from AddView.
 */
#include "app/scenes.h"

#include "data/data_manager.h"
#include "engine/ui/canvas.h"
#include "level/run/screen_after_effect.h"
#include "meta/missions/missions_controller.h"
#include "meta/offers/remove_ads_popup_controller.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/prompts/credits_controller.h"
#include "meta/prompts/promotion_popup_controller.h"
#include "meta/prompts/question_popups.h"
#include "meta/prompts/share_controller.h"
#include "meta/rewards/daily_reward_controller.h"
#include "meta/rewards/energy_refill_controller.h"
#include "meta/roulette/roulette_controller.h"
#include "meta/settings/language_controller.h"
#include "meta/settings/settings_controller.h"
#include "meta/shop/coins_shop_controller.h"
#include "meta/shop/shop_controller.h"
#include "meta/title/main_menu_controller.h"
#include "screens/canvas_size_controller.h"
#include "screens/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/popups/confirm_exit_controller.h"
#include "screens/popups/loading_overlay.h"
#include "screens/popups/new_level_controller.h"
#include "screens/popups/pause_controller.h"
#include "screens/popups/save_game_controller.h"
#include "screens/popups/stage_defeat_controller.h"
#include "screens/popups/stage_info_controller.h"
#include "screens/popups/stage_results_controller.h"
#include "screens/splash/splash_screen_controller.h"
#include "services/service_templates.h"

namespace vorl {
namespace {

// Holds references only: the two objects are children of the scene that was passed to AddView.
struct View {
    SceneObject& canvas;
    SceneObject& camera;
};

/// The canvas comes first: it sets the camera's size as it wakes, which the lava pass then reads.
View AddView(SceneObject& scene) {
    // A braced list is evaluated from left to right, so the canvas is added before the camera.
    // Swapping the members of View would swap that order too.
    const View view{scene.AddChild("Canvas"), scene.AddChild("Camera")};
    // The right side of an assignment is evaluated first, so the Camera component exists before
    // the controller is added. mCamera is set only once Add has returned, so nothing that runs
    // inside Add can count on it.
    view.canvas.Add<CanvasSizeController>().mCamera = view.camera.Add<Camera>();
    view.canvas.Add<Canvas>();
    return view;
}

void BuildSplashScene(SceneObject& scene) {
    SceneObject& dataHub = scene.AddChild("DataManager");
    // The hub has to outlive this scene, because the game scene makes none of its own.
    dataHub.KeepAcrossScenes();
    dataHub.Add<DataManager>();
    AddStartUpServices(scene);
    // The View is a temporary, but its canvas member refers to an object in the scene, so the
    // address taken here stays good after the View is gone.
    Instantiate(SplashScreenTemplate(), &AddView(scene).canvas);
}

// Only hands the templates over and instantiates none of them. The assignments do not depend on
// one another, so their order is free. A new popup needs its own line here, or its field keeps its
// initial value.
void SetTemplates(GameStateController& screens) {
    screens.mainMenuScreenTemplate = MainMenuTemplate();
    screens.gameOverScreenTemplate = GameOverTemplate();
    screens.gameHudTemplate = GameHudTemplate();
    screens.loadingOverlayTemplate = LoadingOverlayTemplate();

    // Around a run
    screens.pausePopupTemplate = PauseTemplate();
    screens.confirmExitTemplate = ConfirmExitTemplate();
    screens.newLevelPopupTemplate = NewLevelTemplate();

    // Rewards
    screens.stageInfoTemplate = StageInfoTemplate();
    screens.stageResultsTemplate = StageResultsTemplate();
    screens.stageDefeatSubTemplate = StageDefeatTemplate();
    screens.saveGamePopupTemplate = SaveGameTemplate();
    screens.roulettePopupTemplate = RouletteTemplate();

    // Shops
    screens.shopPopupTemplate = ShopTemplate();
    screens.coisShopPopupTemplate = CoinsShopTemplate();
    screens.specialOfferTemplate = SpecialOfferTemplate();
    screens.removeAdsPopupTemplate = RemoveAdsTemplate();

    // Missions, refills, settings and prompts
    screens.missionsPopupTemplate = MissionsTemplate();
    screens.dailyRewardTemplate = DailyRewardTemplate();
    screens.energyRefillTemplate = EnergyRefillTemplate();
    screens.settingsPopupTemplate = SettingsTemplate();
    screens.languagesPopupTemplate = LanguageTemplate();
    screens.creditsPopupTemplate = CreditsTemplate();
    screens.rateUsPopupTemplate = RateUsTemplate();
    screens.askNotificationsPopupTemplate = AskNotifTemplate();
    screens.sharingPopupTemplate = ShareTemplate();
    screens.promotionPopupTemplate = PromotionPopupTemplate();
}

void BuildGameScene(SceneObject& scene) {
    AddAudioControllers(scene);
    const View view = AddView(scene);
    // Joins the Camera component that AddView has already put on this object.
    view.camera.Add<ScreenAfterEffect>();
    auto& screens = view.canvas.Add<GameStateController>();
    // The canvas and the templates arrive after Add has returned, so the controller must not need
    // them while it is being added.
    screens.mainCanvas = view.canvas;
    SetTemplates(screens);
}

}  // namespace

// The position in the list is the scene's index: Splash is 0 and Game is 1. Game relies on the hub
// that Splash makes, so Splash has to be built before it.
std::vector<Template> GameScenes() {
    return {{"Splash", BuildSplashScene}, {"Game", BuildGameScene}};
}

}  // namespace vorl
