/*
 * Looks up the current world's Platform settings on each call and hands the caller its own string
 * copy.
 */
#include "engine/platform/system_info.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {

std::string SystemInfo::DeviceUniqueIdentifier() {
    return World::Current().System<Platform>().Settings().deviceUniqueIdentifier;
}

std::string SystemInfo::DeviceModel() { return World::Current().System<Platform>().Settings().deviceModel; }

}  // namespace engine
