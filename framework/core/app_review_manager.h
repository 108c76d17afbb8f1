#pragma once

#include "framework/core/singleton_mono.h"

#include <string>
#include <string_view>

namespace Mosskit {

// Opens the app's page in the platform's store so that the player can rate it. A scene manager
// that does nothing on its own.
class AppReviewManager final : public SingletonMono<AppReviewManager> {
public:
    // Editor settings. Nothing reads _initReviewAtStart in this build.
    bool _initReviewAtStart = false;
    std::string _storeAddress = "https://play.google.com";  // the store's web address, no trailing "/"

    // Same as DirectlyOpen.
    void RateAndReview(std::string_view appStoreId = "");
    // Opens _storeAddress + "/store/apps/details?id=" + the app's package identifier through the
    // platform's URL opener. `appStoreId` is not used on this platform.
    void DirectlyOpen(std::string_view appStoreId = "");
};

}  // namespace Mosskit
