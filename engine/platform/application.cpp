/*
 * Answers each call by looking up the current world's Platform afresh, so nothing is kept here
 * between calls and a change of world changes the answers. Texts are returned by value, so a
 * caller may keep them.
 */
#include "engine/platform/application.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {
Platform& CurrentPlatform() { return World::Current().System<Platform>(); }
const PlatformSettings& Settings() { return CurrentPlatform().Settings(); }
}  // namespace

std::string Application::PersistentDataPath() { return Settings().dataFolder; }
bool Application::IsEditor() { return Settings().isEditor; }
bool Application::IsDevelopmentBuild() { return Settings().isDevelopmentBuild; }
std::string Application::Identifier() { return Settings().packageIdentifier; }
std::string Application::Version() { return Settings().appVersion; }
std::string Application::PlatformName() { return Settings().platformName; }
bool Application::IsAndroid() { return Settings().isAndroid; }
void Application::OpenURL(std::string_view url) { CurrentPlatform().OpenURL(url); }

// The setting is a plain yes or no, so the carrier value is not among the results.
NetworkReachability Application::InternetReachability() {
    return Settings().internetReachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                        : NetworkReachability::NotReachable;
}

}  // namespace engine
