/*
 * Implements the wrappers that need more than a fixed answer: opening a link, encoding a picture
 * for sharing, and tracking memory-warning listeners. Listeners live in the static OnMemoryWarning
 * event, while the initialized flag is kept separately in PerGame.
 */
#include "services/native/native_wrappers.h"

#include "engine/resources/texture.h"
#include "services/native/native_platform.h"
#include "services/services.h"

namespace vorl {
namespace {

constexpr int kSharedPictureQuality = 100;

struct MemoryWarnings {
    bool initialized = false;
};

}  // namespace

void NativeApplicationWebViewController::ShowUrlInApplication(const std::string& url,
                                                              std::string_view /*title*/) {
    Services::current().platform->OpenUrl(url);
}

void NativeSystemSharingManager::Share(std::string_view text, const Texture& imageTexture,
                                       std::string_view url) {
    // The encoded bytes and the two sizes select the five-argument overload, so this call does not
    // recurse.
    Share(text, imageTexture.EncodeJpeg(kSharedPictureQuality), imageTexture.width(),
          imageTexture.height(), url);
}

void NativeMemoryWarningManager::Initialize() {
    PerGame<MemoryWarnings>().initialized = true;
}

bool NativeMemoryWarningManager::initialized() {
    return PerGame<MemoryWarnings>().initialized;
}

Subscription NativeMemoryWarningManager::RegisterMemoryWarning(std::function<void()> callback) {
    Initialize();
    return OnMemoryWarning.Subscribe(std::move(callback));
}

void NativeMemoryWarningManager::UnregisterMemoryWarning(Subscription& registration) {
    Initialize();
    // The caller's own handle is reset, which is why it comes by non-const reference.
    registration.Reset();
}

}  // namespace vorl
