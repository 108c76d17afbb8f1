#pragma once

#include <string>

namespace engine {

// Static view of the device facts in the current world's Platform settings.
class SystemInfo final {
public:
    static std::string DeviceUniqueIdentifier();
    static std::string DeviceModel();
};

}  // namespace engine
