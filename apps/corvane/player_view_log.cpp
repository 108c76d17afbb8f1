/*
 * Turns five static game events into log lines by adding a handler to each on construction,
 * keeping the returned tokens, and handing those tokens back on destruction.
 */
#include "apps/corvane/player_view_log.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/ui/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include <fmt/format.h>

namespace corvane_app {

// The handlers capture nothing, so they never touch this object; a second live instance would add
// its own set and print every line twice.
PlayerViewLog::PlayerViewLog() {
    _opened = Mosskit::UIManager::OnOpenedView.Add(
        [](Mosskit::BaseUIView* view) { engine::Log::Info(fmt::format("View opened: {0}", view->Identifier())); });
    _closed = Mosskit::UIManager::OnClosedView.Add(
        [](Mosskit::BaseUIView* view) { engine::Log::Info(fmt::format("View closed: {0}", view->Identifier())); });
    _state = Corvane::GameManager::OnGameStateChanged.Add(
        [](Corvane::EGameState state) { engine::Log::Info(fmt::format("Level state: {0}", engine::EnumName(state))); });
    _money = Corvane::UserData::OnCurrencyChanged.Add(
        [](int32_t money) { engine::Log::Info(fmt::format("Money: {0}", money)); });
    // Gem changes come from the SDK adapter's event, unlike money, which comes from the user data.
    _gems = Corvane::OrvexSDKAdapter::OnGemChanged.Add(
        [](int32_t gems) { engine::Log::Info(fmt::format("Gems: {0}", gems)); });
}

// The events are static and can outlive this object, so each token must go back to the event that
// issued it.
PlayerViewLog::~PlayerViewLog() {
    Mosskit::UIManager::OnOpenedView.Remove(_opened);
    Mosskit::UIManager::OnClosedView.Remove(_closed);
    Corvane::GameManager::OnGameStateChanged.Remove(_state);
    Corvane::UserData::OnCurrencyChanged.Remove(_money);
    Corvane::OrvexSDKAdapter::OnGemChanged.Remove(_gems);
}

}  // namespace corvane_app
