#pragma once

#include "engine/core/object.h"

namespace Corvane {
class GameManager;
}

namespace corvane_app {

class Finger;

// The autopilot's visit to the shop before a level's battle, by taps where the screen shows the
// buttons: once per level, while the main menu shows its pre-battle group with the shop button, it
// opens the shop, buys upgrade steps for as long as the tank tab offers them for money, and closes
// the shop. This also takes the tutorial through its shop steps: the shop button moves it from OpenShop
// on, and the step bought completes it.
class ShopVisit {
public:
    // Takes this frame's step of the visit with `finger`, which is up; false when no visit is under
    // way and the controls are free.
    bool Step(Finger& finger);

private:
    engine::Ref<Corvane::GameManager> _visitedLevel;  // the level whose shop has been opened
};

}  // namespace corvane_app
