#pragma once

#include <cstdint>
#include <string_view>

#include "data/hub/ad_pacing.h"
#include "data/hub/energy_and_spins.h"
#include "data/hub/language_choice.h"
#include "data/hub/mask_collection.h"
#include "data/hub/mission_book.h"
#include "data/hub/offers.h"
#include "data/hub/player_scores.h"
#include "data/hub/player_settings.h"
#include "data/hub/powerup_upgrades.h"
#include "data/hub/prompts.h"
#include "data/hub/purchases.h"
#include "data/hub/reminders.h"
#include "data/hub/run_fields.h"
#include "data/hub/run_tunables.h"
#include "data/hub/story_progress.h"
#include "data/hub/tutorial_progress.h"
#include "data/hub/wallet.h"
#include "data/maps/map_library.h"
#include "data/maps/tile_size.h"
#include "framework/core/singleton.h"

namespace vorl {

class TimeManager;

/// The data hub: all of the player's state, the events that tell of its changes, and the tunable
/// numbers by name. Each base is one topic, with its own header and its own state; a topic exists
/// only as a part of this class.
class DataManager final : public Singleton<DataManager>,
                          public PlayerSettings,
                          public LanguageChoice,
                          public TutorialProgress,
                          public StoryProgress,
                          public PlayerScores,
                          public MissionBook,
                          public Wallet,
                          public PowerupUpgrades,
                          public MaskCollection,
                          public EnergyAndSpins,
                          public MapLibrary,
                          public RunTunables,
                          public RunFields,
                          public AdPacing,
                          public Offers,
                          public Purchases,
                          public Prompts,
                          public Reminders {
public:
    /// The side of a map tile, in world units.
    static constexpr float tileSize = kTileSize;
#ifdef NDEBUG
    static constexpr bool debugBuild = false;
#else
    static constexpr bool debugBuild = true;
#endif

    /// A test aid: start with the tutorial complete and this many stages won.
    int completeStages = 0;

    /// Starts analytics, ads, sign-in and the clock. It may be called again.
    void InitServices();

    // Copy the remote value of `sKey` into the preferences under `pKey`.
    void UpdateIntValueWithKey(std::string_view pKey, std::string_view sKey);
    void UpdateFloatValueWithKey(std::string_view pKey, std::string_view sKey);
    void UpdateStringValueWithKey(std::string_view pKey, std::string_view sKey);
    void SettingsUpdatedFromServer();

    void OnApplicationFocus(bool focus);
    void OnApplicationEnteredBackground(bool result);
    float processNotificationsTimer() const {
        return processNotificationsTimer_;
    }
    /// In UTC seconds.
    double timestampBackground() const {
        return timestampBackground_;
    }

private:
    void Initialize() override;
    void OnTimeManagerReady(TimeManager& clock);
    /// Before any screen reads a stamp that a clock moved back has left ahead.
    int hookOrder() const override {
        return -2;
    }
    void OnFrame() override;

    bool initialized_ = false;
    float processNotificationsTimer_ = 0;
    double timestampBackground_ = 0;
    /// The clock in the last frame.
    std::int64_t lastTime_ = 0;
};

/// The data hub, as everything but its own topics reaches it.
DataManager& dm();

/// How one topic reaches the others.
template <class Topic>
DataManager& HubOf(Topic& topic) {
    return static_cast<DataManager&>(topic);
}
template <class Topic>
const DataManager& HubOf(const Topic& topic) {
    return static_cast<const DataManager&>(topic);
}

}  // namespace vorl
