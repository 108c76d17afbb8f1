#include "engine/sdk/debug_console.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"

#include <utility>

namespace engine {

// The console's place in the log's chain of sinks. The sink shares it with the console, so a sink
// that a later sink was stacked over stays safe to call once the console is gone: it then only
// passes lines on.
struct DebugConsole::Listener {
    // A named type, so the console can tell whether its sink is still the current one.
    struct Sink {
        std::shared_ptr<Listener> listener;
        void operator()(const LogEntry& entry) const {
            if (listener->console != nullptr) listener->console->Keep(entry);
            if (listener->next) {
                listener->next(entry);
            } else {
                Log::WriteToStderr(entry);
            }
        }
    };

    DebugConsole* console = nullptr;  // null once the console is gone
    Log::Sink next;                   // the sink before this one; empty: stderr
};

void DebugConsole::RegisterTemplate() {
    Resources::RegisterTemplate(kTemplatePath,
                                [](GameObject& root, const nlohmann::json&) { root.AddComponent<DebugConsole>(); });
}

std::string DebugConsole::Text() const {
    std::string text;
    for (const auto& line : _lines) {
        text += '[';
        text += LogLevelName(line.level);
        text += "] ";
        text += line.message;
        text += '\n';
    }
    return text;
}

void DebugConsole::Awake() {
    DontDestroyOnLoad(gameObject());
    _listener = std::make_shared<Listener>();
    _listener->console = this;
    _listener->next = Log::SetSink(Listener::Sink{_listener});
}

void DebugConsole::OnDestroy() {
    if (!_listener) return;
    _listener->console = nullptr;
    // Unhook only when no later sink was stacked over this one; otherwise it stays in the chain,
    // passing lines on, for the later sink to hand back to when it goes.
    Log::Sink current = Log::SetSink({});
    const auto* mine = current.target<Listener::Sink>();
    if (mine != nullptr && mine->listener == _listener) {
        Log::SetSink(std::move(_listener->next));
    } else {
        Log::SetSink(std::move(current));
    }
    _listener.reset();
}

void DebugConsole::Keep(const LogEntry& entry) {
    _lines.push_back(entry);
    while (_lines.size() > capacity) _lines.pop_front();
}

}  // namespace engine
