#pragma once

#include "apps/corvane/app_options.h"
#include "apps/corvane/player_view_log.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace corvane_app {

class LevelAutopilot;

// The game as the executable runs it: one world with the persistent "Main" scene, which logs in to
// the publisher backend, loads the save and then the profile's level, with the player's view of it
// logged and, with autoplay, the autopilot at the controls once the loading bar is gone. It keeps
// the figures a run ends with: the levels won and lost so far (every defeat counts, also one of a
// level that is then retried or revived), the money, the gems and the equipped tank model.
class HeadlessGame final {
public:
    // A game whose first frame boots the app; null, with an error line, when the data folder cannot
    // be set up or the content cannot be read. The engine's shared random generator starts from the
    // options' seed, so a run on the fake backend with the same options replays alike.
    static std::unique_ptr<HeadlessGame> Boot(const AppOptions& options);

    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One frame of the options' frame rate on the virtual clock; with realtime it returns no sooner
    // than that frame's time on the wall clock.
    void StepFrame();
    // The longest Quit waits for the save to reach the backend: longer than one of its requests
    // may take.
    static constexpr std::chrono::seconds kQuitUploadWait{30};

    // Saves, as the app does when a phone closes it, and plays on (paced against the wall clock)
    // until the save's upload to the backend has its outcome, at most kQuitUploadWait of wall time.
    // Only the first call does anything.
    void Quit();

    engine::World& World() { return _world; }
    float FrameSeconds() const { return _frameSeconds; }
    // The virtual time played; once quit, up to the quit: the frames that wait for the save's
    // upload are not play.
    double SimulatedSeconds() const { return _quit ? _secondsAtQuit : _world.GetClock().realTime; }
    // The processor time the process has spent since this game was made: the one figure that is
    // not on the virtual clock.
    double CpuSeconds() const;

    int LevelsWon() const { return _levelsWon; }
    // At least `levels` won and the last of them settled: the next level is ready to play, so its
    // reward is counted, the profile has moved on, and a save keeps all of it.
    bool HasWon(int levels) const;
    int LevelsLost() const { return _levelsLost; }
    // 0 until the profile has been built.
    int32_t Money() const;
    // 0 until the bridge to the publisher has been built.
    int32_t Gems() const;
    // The equipped model's display name; empty until the profile and the tank table are there.
    std::string TankModel() const;
    // Null without autoplay and until the autopilot takes the controls.
    const LevelAutopilot* Autopilot() const;

private:
    explicit HeadlessGame(const AppOptions& options);
    bool Start();
    // One frame, then a wait until its time on the wall clock.
    void StepPaced();

    engine::World _world;  // first: making it resets the static state the rest listens to
    const AppOptions _options;
    const std::clock_t _cpuAtStart;
    const float _frameSeconds;
    const PlayerViewLog _playerView;
    engine::EventToken _levelStateChanged;
    engine::EventToken _viewClosed;
    engine::Ref<LevelAutopilot> _autopilot;
    int _levelsWon = 0;
    int _levelsLost = 0;
    bool _quit = false;
    double _secondsAtQuit = 0.0;
    std::chrono::steady_clock::time_point _nextFrameDue;  // of the next paced frame
};

}  // namespace corvane_app
