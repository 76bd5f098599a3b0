/*
 * Holds a game's settings and asset platform, and resolves assets through them. A name leads to a
 * guid, a guid to a path, and a list of variants to the guid for the current platform. Settings
 * are loaded on demand. The platform is chosen once and kept, so later changes to the settings or
 * the screen do not alter it.
 */
#include "framework/toolkit/vexa_system.h"

#include <algorithm>

#include "engine/device/device.h"
#include "framework/core/custom_debug.h"

namespace vorl {
namespace {

struct SystemState {
    std::optional<vexaSystem> settings;
    /// Empty until it is decided.
    std::string platform;
};

std::string ChoosePlatform() {
    const vexaSystem* settings = vexaSystem::inst_NoCreate();
    // A named platform counts only while detection is off. Otherwise the longer side decides: 1900
    // pixels still give "2x", 1901 give "4x".
    if (settings && !settings->autoDetectPlatform && !settings->usePlatform.empty()) {
        return settings->usePlatform;
    }
    const Vec2 screen = Device::current().screenSize;
    const bool fine = std::max(screen.x, screen.y) > vexaSystem::retinaTreshold;
    return std::string(fine ? vexaSystem::platform4X : vexaSystem::platform2X);
}

}  // namespace

vexaSystem* vexaSystem::inst() {
    vexaSystem* found = inst_NoCreate();
    // The defaults are stored, so later calls share them and do not try the file again.
    return found ? found : &PerGame<SystemState>().settings.emplace(vexaSystem());
}

vexaSystem* vexaSystem::inst_NoCreate() {
    auto& settings = PerGame<SystemState>().settings;
    // A failed load leaves this empty, so the next call tries again.
    if (!settings) settings = Load();
    return settings ? &*settings : nullptr;
}

const std::string& vexaSystem::currentPlatform() {
    auto& platform = PerGame<SystemState>().platform;
    if (platform.empty()) platform = ChoosePlatform();
    return platform;
}

const vexaAssetPlatform* vexaSystem::GetAssetPlatform(std::string_view name) {
    const auto& platforms = inst()->assetPlatforms;
    const auto found = std::ranges::find(platforms, name, &vexaAssetPlatform::name);
    // Points into the settings' own list, so it is valid only until that list changes.
    return found == platforms.end() ? nullptr : &*found;
}

std::string vexaSystem::PathOfResource(std::string_view guid) {
    // The guid "ab" is looked up as "vexa/vexa_ab".
    const auto link = vexaResource::Load(std::string(guidPrefix).append(guid));
    return link ? link->objectReference : "";
}

std::string vexaSystem::GuidOfResource(std::string_view name) {
    const auto& entries = inst()->allResourceEntries;
    const auto found = std::ranges::find(entries, name, &vexaResourceTocEntry::assetName);
    return found == entries.end() ? "" : found->assetGUID;
}

std::string vexaSystem::GuidOfVariant(const std::vector<std::string>& platforms,
                                      const std::vector<std::string>& guids) {
    // The lists are paired by index, and entries without a partner are ignored: with platforms
    // "2x", "4x" and a single guid, "4x" finds nothing and `LoadVariant` can fall back to the
    // first guid.
    for (std::size_t i = 0; i < std::min(platforms.size(), guids.size()); ++i) {
        if (platforms[i] == currentPlatform()) return guids[i];
    }
    CustomDebug::LogWarning("failed to find platform by guid!");
    return "";
}

}  // namespace vorl
