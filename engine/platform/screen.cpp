/*
 * Forwards each query to the Platform settings of the current world, so a world must exist when
 * one is made.
 */
#include "engine/platform/screen.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {
const PlatformSettings& Settings() { return World::Current().System<Platform>().Settings(); }
}  // namespace

int Screen::Width() { return Settings().screenWidth; }
int Screen::Height() { return Settings().screenHeight; }
float Screen::Dpi() { return Settings().screenDpi; }

}  // namespace engine
