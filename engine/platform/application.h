#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability : int32_t { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Static view of the current world's Platform: the build, the app and the network.
class Application final {
public:
    // The persistent data folder; empty when the platform has none set.
    static std::string PersistentDataPath();
    static bool IsEditor();
    static bool IsDevelopmentBuild();
    static std::string Identifier();  // the package identifier
    static std::string Version();
    static std::string PlatformName();
    static bool IsAndroid();
    static void OpenURL(std::string_view url);
    static NetworkReachability InternetReachability();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork,
                  ReachableViaLocalAreaNetwork);
