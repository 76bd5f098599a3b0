/*
 * Builds the child objects that carry the start-up services and the audio controllers.
 * AddStartUpServices creates the two ad controllers, fills in their identifiers from the current
 * service settings and then adds the GDPR object, so Services::current() must already hold the
 * loaded settings. AddAudioControllers reads no settings and adds separate objects for sound and
 * music.
 */
#include "services/service_templates.h"

#include "engine/scene/scene_object.h"
#include "services/ads/mediation_controller.h"
#include "services/ads/mobile_ads_controller.h"
#include "services/audio/music_controller.h"
#include "services/audio/sound_controller.h"
#include "services/native/gdpr.h"
#include "services/services.h"

namespace vorl {

void AddStartUpServices(SceneObject& scene) {
    const ServiceSettings& settings = Services::current().settings;

    auto& mediation = scene.AddChild("MediationController").Add<MediationController>();
    // The component already exists here, so the identifiers are set after Add returns and are not
    // available to its constructor.
    mediation.sdkKey = settings.mediationSdkKey;
    mediation.interstitialAdUnitId = settings.mediationInterstitialId;
    mediation.rewardedAdUnitId = settings.mediationRewardedId;
    mediation.rewardedInterstitialAdUnitId = settings.mediationRewardedInterstitialId;
    mediation.bannerAdUnitId = settings.mediationBannerId;
    mediation.mRecAdUnitId = settings.mediationMRecId;
    mediation.appOpenAdUnitId = settings.mediationAppOpenId;
    mediation.typeAdsUse =
        TypeAds::Inter | TypeAds::Banner | TypeAds::Reward | TypeAds::MRECs | TypeAds::App_Open;

    auto& mobileAds = scene.AddChild("MobileAdsController").Add<MobileAdsController>();
    mobileAds.interstitialAdUnitId = settings.mobileAdsInterstitialId;
    mobileAds.rewardedAdUnitId = settings.mobileAdsRewardedId;
    mobileAds.rewardedInterstitialAdUnitId = settings.mobileAdsRewardedInterstitialId;
    mobileAds.appOpenAdUnitId = settings.mobileAdsAppOpenId;
    mobileAds.testDeviceId = settings.mobileAdsTestDeviceId;
    mobileAds.keyword = settings.mobileAdsKeyword;

    scene.AddChild("GDPR").Add<GDPR>();
}

void AddAudioControllers(SceneObject& scene) {
    scene.AddChild("SoundController").Add<SoundController>();
    SceneObject& music = scene.AddChild("MusicController");
    // Added first, so the audio source is already on the object when MusicController joins it.
    music.Add<AudioSource>();
    music.Add<MusicController>();
}

}  // namespace vorl
