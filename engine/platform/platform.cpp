/*
 * Guards what may replace the platform's state: a null store is turned away because Preferences()
 * dereferences the pointer unchecked, and an empty URL is not recorded.
 */
#include "engine/platform/platform.h"

#include "engine/core/log.h"

namespace engine {

Platform::Platform(World&) {}

void Platform::SetPreferences(std::unique_ptr<PreferenceStore> store) {
    if (!store) {
        Log::Error("Platform.SetPreferences: the preference store is null");
        return;
    }
    _preferences = std::move(store);
}

void Platform::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Error("Application.OpenURL: the URL is empty");
        return;
    }
    _openedUrls.emplace_back(url);
}

}  // namespace engine
