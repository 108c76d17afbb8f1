#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/log.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace engine {

// The in-game debug console that the SDK opens in debug mode: from its wake to its destruction it
// keeps the last log lines exactly as they were written (the SDK's transport masks access tokens
// before it logs a reply), for a tester to read on screen. It survives scene loads. Every line
// still goes on to the log's previous sink.
class DebugConsole final : public Behaviour {
public:
    // The console's template in the resources.
    static constexpr const char* kTemplatePath = "DebugConsole";

    size_t capacity = 200;     // lines kept; the oldest go first
    bool popupEnabled = true;  // the floating popup over the game that opens the console

    // Registers the template (an object with a DebugConsole) under kTemplatePath.
    static void RegisterTemplate();

    const std::deque<LogEntry>& Lines() const { return _lines; }
    // The lines kept, oldest first, one per line: "[Warning] message".
    std::string Text() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Listener;

    void Keep(const LogEntry& entry);

    std::deque<LogEntry> _lines;
    std::shared_ptr<Listener> _listener;
};

}  // namespace engine
