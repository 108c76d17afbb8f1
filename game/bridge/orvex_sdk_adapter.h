#pragma once

#include "engine/async/task.h"
#include "framework/core/singleton_mono.h"

namespace Orvex::SDK {
class OrvexUser;
}

namespace Corvane {

// The game's one door to the publisher SDK, in the persistent scene "Main". Every SDK operation is
// awaited here and logged step by step; the game never waits on its outcome.
class OrvexSDKAdapter final : public Mosskit::SingletonMono<OrvexSDKAdapter> {
public:
    // The logged-in player record; null before the first successful login.
    Orvex::SDK::OrvexUser* User() const;

    // Reports a won or lost level to the backend: "SetWinLoseAsync <flag>", then
    // "SetWinLoseAsync <flag> success!" or "SetWinLoseAsync <flag> fail! <message>".
    engine::Task<void> SetWinLoseAsync(bool isWin);
};

}  // namespace Corvane
