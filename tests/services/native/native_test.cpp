/*
 * Checks the platform-facing helpers: reachability, identifiers, reviews, notification times,
 * popups and the loader picture. Where a test needs a platform or review answer of its own, it
 * puts a fake into the service slot with Use and keeps the reference to steer it. It then triggers
 * the helper, runs frames so that delayed answers arrive, and compares what subscribers were told
 * or what was logged. Other tests call static functions and compare plain values.
 */
#include "engine/core/time.h"
#include "engine/resources/files.h"
#include "engine/resources/texture.h"
#include "framework/core/path_utils.h"
#include "framework/toolkit/sprite.h"
#include "services/local/local_platform.h"
#include "services/local/local_remote.h"
#include "services/native/device_identity.h"
#include "services/native/game_services_records.h"
#include "services/native/idfa.h"
#include "services/native/internet_reachability_manager.h"
#include "services/native/native_notification_settings.h"
#include "services/native/native_splash_manager.h"
#include "services/native/native_system_popup_manager.h"
#include "services/native/review_client.h"
#include "services/services_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Native = ServicesTest;

// A local platform whose answers the test sets through the fields, before or during the run.
struct FakePhone : LocalPlatform {
    void RequestAdvertisingIdentifier(IdentifierCallback completion) override {
        // The fields are read when the delayed call runs, not when the identifier is requested, so
        // a change made in between counts.
        Later([this, completion] { completion(id, tracking, ""); });
    }
    NetworkReachability reachability() const override { return network; }
    Hardware hardware() const override { return {"phone", 1400, cores, 1000}; }

    std::string id = "a";
    bool tracking = false;
    NetworkReachability network = NetworkReachability::NotReachable;
    int cores = 4;
};

// Leaves both steps of a review open until the test answers them.
struct FakeReview : ReviewService {
    void RequestReviewFlow(Completion completion) override { answer = std::move(completion); }
    void LaunchReviewFlow(const std::string& ticket, Completion completion) override {
        launched.push_back(ticket);
        answer = std::move(completion);
    }

    // Shared by both steps: after a launch it holds the launch's completion in place of the
    // request's.
    Completion answer;
    std::vector<std::string> launched;
};

// The time scale is zero throughout, so the second value can arrive only if the polling ignores
// the scale. The network changes right after the start, yet at 2.9 seconds just the first value
// has been told. By 9.9 seconds the change has been told, and once, although the state lasts.
TEST_F(Native, ReachabilityIsPolledInUnscaledTimeAndToldOnChange) {
    auto& phone = Use<FakePhone>(&Services::platform);
    std::vector<NetworkReachability> told;
    // Subscribed before the manager is first asked for, so that its first value is heard as well.
    const auto changed = InternetReachabilityManager::OnInternetReachabilityChanged.Subscribe(
        [&](NetworkReachability now) { told.push_back(now); });
    InternetReachabilityManager::Instance();
    Time::setScale(0);
    phone.network = NetworkReachability::ViaCarrierDataNetwork;
    RunFor(2.9);
    EXPECT_THAT(told, ElementsAre(NetworkReachability::NotReachable));
    RunFor(7);
    EXPECT_THAT(told, ElementsAre(NetworkReachability::NotReachable, phone.network));
}

// The platform hands over the identifier "a" even without permission, and it must be ignored until
// tracking is allowed.
TEST_F(Native, TheIdentifierArrivesOnceTrackingIsAllowed) {
    auto& phone = Use<FakePhone>(&Services::platform);
    std::vector<std::string> told;
    const auto changed =
        IDFA::OnIDFAChanged.Subscribe([&](const std::string& id) { told.push_back(id); });
    IDFA::Instance()->Initialize();
    RunFrames(2);
    EXPECT_EQ(IDFA::Instance()->value(), "");

    phone.tracking = true;
    // The return to the foreground makes it ask again. Raising it twice before a frame runs must
    // still tell subscribers once.
    Device::current().foregroundChanged.Raise(true);
    Device::current().foregroundChanged.Raise(true);
    RunFrames(2);
    EXPECT_THAT(told, ElementsAre("a"));
}

// Walks through a refused request, then a granted one whose launch fails. Both failures are logged
// as errors, and neither leads to another launch.
TEST_F(Native, AReviewIsLaunchedOnlyWithATicket) {
    auto& review = Use<FakeReview>(&Services::review);
    ReviewClient::Instance()->StartRequestReview();
    // The first part is the error and the second the ticket. An error ends the attempt here,
    // without a launch.
    review.answer({"Busy", ""});
    RunFrames(2);
    ReviewClient::Instance()->StartRequestReview();
    review.answer({"", "ticket"});
    RunFrames(2);
    // By now `answer` belongs to the launch, so this fails the second step, not the request.
    review.answer({"Gone", ""});
    RunFrames(2);
    EXPECT_THAT(review.launched, ElementsAre("ticket"));
    EXPECT_EQ(TimesLogged("xxx StartRequestReview"), 2);
    EXPECT_THAT(errors, ElementsAre("xxx equestFlowOperation.Error:Busy",
                                    "xxx launchFlowOperation.Error:Gone"));
}

TEST_F(Native, NotificationsMoveIntoTheNextWindow) {
    // Sets the windows, shifts a time counted in seconds from the start of a day, and prints it.
    // The extra 7 seconds show whether seconds survive the shift. Hours are not wrapped at 24, so
    // a move to the next day stays visible.
    const auto shifted = [](const char* windows, int hour, int minute) {
        Services::current().remoteSettings =
            std::make_unique<LocalRemoteSettings>(RemoteValues{{"NotificationsWindows", windows}});
        const auto time = PluginManager::GetShiftedFireDate((hour * 60 + minute) * 60 + 7);
        return fmt::format("{}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
    };
    const char* const windows = "7-8 09:00-12:00 18:00-21:00";
    // 8:30 moves to the opening at 9:00, and 13:15 to the one at 18:00. 12:00:07 stays, so the
    // closing minute still counts as inside. 22:00 is past the last window and becomes 9:00 of the
    // next day, 24 + 9 = 33. Had "7-8" counted as a window, that would be 31.
    EXPECT_EQ(shifted(windows, 8, 30), "9:00:07");
    EXPECT_EQ(shifted(windows, 12, 0), "12:00:07");
    EXPECT_EQ(shifted(windows, 13, 15), "18:00:07");
    EXPECT_EQ(shifted(windows, 22, 0), "33:00:07");
    // Without a window in the hh:mm form there is nothing to move into, so the time is unchanged.
    EXPECT_EQ(shifted("9-12", 22, 0), "22:00:07");
}

// A callback is registered under a name of its own and is spent by the first call with that name;
// the second call does nothing. An empty callback gets no name.
TEST_F(Native, APopupCallbackRunsOnce) {
    int calls = 0;
    const std::string name = NativeSystemPopupManager::CheckCallback([&] { ++calls; });
    EXPECT_NE(NativeSystemPopupManager::CheckCallback([] {}), name);
    EXPECT_EQ(NativeSystemPopupManager::CheckCallback({}), "");
    NativeSystemPopupManager::PopUpManagerCallback(name);
    NativeSystemPopupManager::PopUpManagerCallback(name);
    EXPECT_EQ(calls, 1);
}

// "full" and "small" share the aspect 0.5625, while "tall" has about 0.462. A 1080x2340 screen,
// also about 0.462, takes "tall". The other two screens are as near to "full" as to "small", so
// size decides: the large one takes "full", the 360x640 one "small". An empty list gives no
// result.
TEST_F(Native, TheLoaderPictureIsChosenByAspectAndThenBySize) {
    using Splash = NativeSplashManager;
    std::vector<SplashInfo> infos{{"full", 1080, 1920}, {"small", 720, 1280}, {"tall", 1125, 2436}};
    EXPECT_EQ(Splash::GetBoundaryInfo(true, infos)->splashName, "small");
    EXPECT_EQ(Splash::GetBoundaryInfo(false, infos)->splashName, "tall");
    EXPECT_EQ(Splash::GetBestFitSplashScreen(1080, 2340, infos)->splashName, "tall");
    EXPECT_EQ(Splash::GetBestFitSplashScreen(1920, 1080, infos)->splashName, "full");
    EXPECT_EQ(Splash::GetBestFitSplashScreen(360, 640, infos)->splashName, "small");
    EXPECT_FALSE(Splash::GetBestFitSplashScreen(360, 640, {}));
    EXPECT_FALSE(Splash::GetBoundaryInfo(true, {}));
}

// The 30x40 picture has to cover a 40x80 screen. The width needs a factor of 4/3 and the height 2;
// the larger one wins, giving 60x80 and, as its inverse, 0.5 pixels per metre.
TEST_F(Native, TheLoaderPictureIsScaledToCoverTheScreen) {
    const auto folder = UseDataDir();
    Device::current().assetsDir = folder;
    Device::current().screenSize = {40, 80};
    // No picture is listed yet. Further down one is listed but its file is absent, and the result
    // is empty again.
    EXPECT_FALSE(NativeSplashManager::GetSplashData(false));
    NativeSplashSettings::Instance()->splashInfos = {{"wide", 30, 40}};
    EXPECT_FALSE(NativeSplashManager::GetSplashData(false));

    // The file is found by the picture's size, 30x40, and not by its listed name. The assets
    // folder has to be set before this, as the path is built from it.
    const std::filesystem::path file =
        PathUtils::GetStreamingAssetsPNG("Textures/Loader/loader_30x40");
    create_directories(file.parent_path());
    WriteBytes(file, Texture(30, 40).EncodePng());
    auto splash = NativeSplashManager::GetSplashData(false);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->pixelsPerMeter, 0.5f);
    EXPECT_EQ(splash->newResolution, Vec2(60, 80));

    auto& shown = SceneObject::Create("Splash").Add<vexaSpriteFromTexture>();
    shown.texture = std::move(splash->texture);
    shown.ForceBuild();
    // A handle does not keep the texture alive, so it can show after the unloading that the
    // picture is gone. It is taken first, while the sprite still has its texture.
    const Handle<Texture> picture = shown.texture.get();
    EXPECT_EQ(shown.object().Get<vexaSprite>().GetBounds().size, Vec3(30, 40, 0));
    NativeSplashManager::UnloadTexture(&shown);
    EXPECT_FALSE(picture);
    EXPECT_THAT(shown.object().Get<vexaSprite>().meshVertices(), testing::IsEmpty());
}

TEST_F(Native, TheNotificationIconHasNoNameWithoutItsSettings) {
    EXPECT_EQ(NativeNotificationSettings::IconFileName(), "");
}

TEST_F(Native, ASharedPictureEncodesAsJpeg) {
    // JPEG loses detail, so the test compares the width and no pixels.
    const auto decoded = Texture::Decode(Texture(3, 2).EncodeJpeg(100));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
}

// Without steps an achievement counts as complete. An incremental one is current over total, 3 of
// 4 giving 75, and while the total is unset it gives 0 and does not divide by it.
TEST_F(Native, AnAchievementsProgressFollowsItsType) {
    NativeAchievement native;
    EXPECT_EQ(GameServicesAchievement(native).percentCompleted, 100);
    native.type = NativeAchievementType::Incremental;
    native.currentSteps = 3;
    EXPECT_EQ(GameServicesAchievement(native).percentCompleted, 0);
    native.totalSteps = 4;
    EXPECT_EQ(GameServicesAchievement(native).percentCompleted, 75);
}

TEST_F(Native, IdentityIsDerivedFromTheSettingsAndTheHardware) {
    // The first two parts of the application id form the company and the rest the app. With fewer
    // than three parts, or an empty first one, both come out empty.
    const auto parts = [](const char* id) {
        settings().applicationId = id;
        return BundlePrefix::BundleCompanyID() + "|" + BundlePrefix::BundleAppID();
    };
    EXPECT_EQ(parts("com.maker.game.free"), "com.maker|game.free");
    for (const char* id : {"game", "com.game", ".maker.game"}) EXPECT_EQ(parts(id), "|") << id;

    auto& phone = Use<FakePhone>(&Services::platform);
    // The class follows the hardware at the time of the call: the same phone drops from 6 to 0
    // when a core is taken away.
    EXPECT_EQ(DeviceInfo::CurrentClass(), 6);
    phone.cores = 3;
    EXPECT_EQ(DeviceInfo::CurrentClass(), 0);

    // In development the live id serves as a fallback while the development id is empty, and gives
    // way once that is set.
    CrossPlatformID id{ActiveIdType::Development, "", "live", "", ""};
    EXPECT_EQ(id.value(), "live");
    id.devAndroid = "dev";
    EXPECT_EQ(id.value(), "dev");
}

}  // namespace
}  // namespace vorl
