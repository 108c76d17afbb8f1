#pragma once

#include "engine/async/routine.h"

#include <functional>
#include <string>

namespace Mosskit {

// Sequences that load and unload scenes and call back once the engine has finished (at the end of
// the frame of the request). Start them on a behaviour that outlives the change (one in a scene
// kept across loads, or the Invoker): a sequence ends, without its callback, with its owner.
// An empty callback is skipped.
class SceneUtils final {
public:
    // Loads additively or replacing the loaded scenes; with `setActive` the loaded scene becomes the
    // active one before the callback. A scene that is not registered is logged by the engine and
    // ends the sequence without the callback.
    static engine::Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive = false, bool setActive = false,
                                            std::function<void()> onLoadSceneCompleted = {});
    // As by index; an empty name logs "Invalid sceneName: " and ends without the callback.
    static engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive = false, bool setActive = false,
                                            std::function<void()> onLoadSceneCompleted = {});
    // Unloads the scene when it is loaded and waits for it; a scene that is not loaded calls back at
    // once, within the starting call.
    static engine::Routine CRUnloadSceneAsync(int sceneBuildIndex, std::function<void()> onUnloadSceneCompleted = {});
    // As by index; an empty name logs "Invalid sceneName: " and ends without the callback.
    static engine::Routine CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted = {});
};

}  // namespace Mosskit
