#pragma once

#include "engine/core/event.h"

namespace corvane_app {

// Prints what a player would see change, one information line each: views opened and closed, the
// level's state, the money and the gems. Listens from construction to destruction.
class PlayerViewLog final {
public:
    PlayerViewLog();
    ~PlayerViewLog();
    PlayerViewLog(const PlayerViewLog&) = delete;
    PlayerViewLog& operator=(const PlayerViewLog&) = delete;

private:
    engine::EventToken _opened;
    engine::EventToken _closed;
    engine::EventToken _state;
    engine::EventToken _money;
    engine::EventToken _gems;
};

}  // namespace corvane_app
