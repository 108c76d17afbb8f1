#pragma once

#include "engine/async/routine.h"

#include <cstdint>

namespace engine {
class Label;
}
namespace Mosskit {
class BaseUIView;
}

namespace Corvane {

// The end of a level menu's payout, run on the menu: under the UI input lock (no owner) the label
// counts `amount` down to 0 with thousands separators while the shown money counts up by it, both
// over 1 s of scaled time, linear. Then input is unlocked and the level of the profile's index
// loads behind the fader; the menu closes (kept) once the fader covers the screen.
engine::Routine CRCountRewardAndLoadLevel(Mosskit::BaseUIView* menu, engine::Label* label, int32_t amount);

}  // namespace Corvane
