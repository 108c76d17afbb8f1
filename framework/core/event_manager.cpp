#include "framework/core/event_manager.h"

#include "engine/core/static_state.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Mosskit {
namespace {
// Nodes of an unordered_map keep their address when others are added, so a subscriber that
// registers another identifier mid-trigger leaves the running event in place.
std::unordered_map<int32_t, engine::Event<BaseEventData*>>& EventDic() {
    static std::unordered_map<int32_t, engine::Event<BaseEventData*>> eventDic;
    static const engine::StaticReset reset([] { eventDic.clear(); });
    return eventDic;
}
}  // namespace

engine::Event<BaseEventData*>& EventManager::Entry(int32_t eventId) { return EventDic()[eventId]; }

engine::Event<BaseEventData*>* EventManager::FindEntry(int32_t eventId) {
    auto& eventDic = EventDic();
    auto it = eventDic.find(eventId);
    return it == eventDic.end() ? nullptr : &it->second;
}

engine::EventToken EventManager::Register(int32_t eventId, Handler action) {
    return Entry(eventId).Add(std::move(action));
}

void EventManager::Unregister(int32_t eventId, engine::EventToken action) {
    if (auto* entry = FindEntry(eventId)) entry->Remove(action);
}

void EventManager::ClearEvent(int32_t eventId) { EventDic().erase(eventId); }

void EventManager::TriggerEvent(int32_t eventId, BaseEventData* eventData) {
    auto* entry = FindEntry(eventId);
    if (entry == nullptr) {
        Logger::LogError(fmt::format("Not found event to trigger - eventId:{0}", eventId));
        return;
    }
    // Invoke dispatches on its own snapshot and never touches the event again, so a subscriber
    // may clear this very entry.
    entry->Invoke(eventData);
}

}  // namespace Mosskit
