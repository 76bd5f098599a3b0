/*
 * Builds the default service set: settings and remote values are read from the data folder first,
 * since most of the local services are constructed from them or from the folder's path.
 */
#include "services/services.h"

#include "engine/device/device.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_game_services.h"
#include "services/local/local_platform.h"
#include "services/local/local_remote.h"
#include "services/local/local_store.h"

namespace vorl {

Services::Services() {
    const std::filesystem::path& dataDir = Device::current().dataDir;
    settings = ServiceSettings::Load(dataDir);
    // One read-only copy shared by remote settings and remote config, so that both answer from the
    // same values.
    const auto remoteValues = std::make_shared<const RemoteValues>(LoadRemoteValues(dataDir));

    mediation = std::make_unique<LocalMediation>(settings);
    mobileAds = std::make_unique<LocalMobileAds>(settings);
    store = std::make_unique<LocalStore>(settings);
    remoteSettings = std::make_unique<LocalRemoteSettings>(remoteValues);
    remoteConfig = std::make_unique<LocalRemoteConfig>(remoteValues);
    analytics = std::make_unique<LocalAnalytics>(dataDir);
    gameServices = std::make_unique<LocalGameServices>(settings);
    review = std::make_unique<LocalReview>();
    platform = std::make_unique<LocalPlatform>();
}

// Defined here because `unique_ptr` can delete the services only where their types are complete.
Services::~Services() = default;

}  // namespace vorl
