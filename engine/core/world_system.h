#pragma once

namespace engine {

// A service of the world that takes part in the frame: input, physics, UI events, tweens, platform
// pumps. Systems are created on first use (World::System<T>()) and destroyed after the scenes.
// Each hook runs at its fixed place in World::Step (see engine/README.md).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnFrameStart() {}     // 1: after the clocks advance: pumps, input
    virtual void OnFixedStep() {}      // 3: after each fixed update: physics and contact events
    virtual void OnBeforeUpdate() {}   // 4: UI pointer events
    virtual void OnAfterRoutines() {}  // 6: tweens
    virtual void OnEndOfFrame() {}     // 7: after late updates, before end-of-frame waits
};

}  // namespace engine
