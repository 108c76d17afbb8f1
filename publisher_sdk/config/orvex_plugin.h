#pragma once

namespace engine {
class GameObject;
}

namespace Orvex::SDK {

// The SDK's plugin object: the template "OrvexPlugin", which carries the backend transport, the
// advertising-id reader and the ad manager, and the load-time hook that makes one copy of it per
// launch. The copy survives every scene load.
//
// The app wires it up at start-up, before loading its first scene:
//     OrvexConfig::RegisterFromFile("content/config/OrvexConfig.json");
//     OrvexPlugin::RegisterTemplate();
//     OrvexPlugin::InstallLoadTimeHook();
class OrvexPlugin final {
public:
    static constexpr const char* kTemplatePath = "OrvexPlugin";

    // Registers the template, and the debug console's, with the current world's resources,
    // replacing ones registered before.
    static void RegisterTemplate();
    // The load-time hook: instantiates the template and keeps the copy across scene loads; with the
    // settings' debug mode on, it also opens the debug console (engine::DebugConsole). Meant to
    // run once per launch, after the first scene has loaded and woken and before any of its
    // components' first frame. Null, with an error logged, when the template is not registered.
    static engine::GameObject* InitializeOnLoad();
    // Runs InitializeOnLoad from the current world's first SceneLoaded (end of the loading frame,
    // after the scene's objects woke, before their Start), then unsubscribes. Install it once.
    static void InstallLoadTimeHook();
};

}  // namespace Orvex::SDK
