#include "services/native/native_wrappers.h"

#include "services/native/native_platform.h"
#include "services/services.h"

namespace vorl {

void NativeApplicationWebViewController::ShowUrlInApplication(const std::string& url,
                                                              std::string_view /*title*/) {
    Services::current().platform->OpenUrl(url);
}

}  // namespace vorl
