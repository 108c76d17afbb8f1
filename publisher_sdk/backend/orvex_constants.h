#pragma once

#include <string_view>

namespace Orvex::SDK {

// Paths of the backend's endpoints, appended to the transport's base address.
struct OrvexConstants final {
    struct Http final {
        static constexpr std::string_view Login = "/api/v1/user/login";
        static constexpr std::string_view Info = "/api/v1/user/info";
        static constexpr std::string_view SaveData = "/api/v1/user/sync";
        static constexpr std::string_view Reward = "/api/v1/user/reward";
        static constexpr std::string_view Received = "/api/v1/user/reward/received";
        static constexpr std::string_view typeAds = "/api/v1/user/type-ads";
    };
};

}  // namespace Orvex::SDK
