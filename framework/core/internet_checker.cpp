/*
 * Runs an endless polling routine from Start and passes each reading to SetInternetStatus, which
 * drops repeats and raises the event for the rest.
 */
#include "framework/core/internet_checker.h"

#include "engine/core/static_state.h"
#include "framework/core/device_info.h"

namespace Mosskit {

engine::Event<bool> InternetChecker::OnStatusChanged;
namespace {
const engine::StaticReset kEventsReset([] { InternetChecker::OnStatusChanged.Clear(); });
constexpr float kPollSeconds = 1.0f;  // real time, so the checker goes on while the game is paused
}  // namespace

void InternetChecker::Start() { StartRoutine(CRCheckInternet()); }

void InternetChecker::SetInternetStatus(bool status) {
    if (status == _internetStatus) return;
    // Stored before the event is raised, so a handler that reads InternetStatus gets the new
    // value.
    _internetStatus = status;
    OnStatusChanged.Invoke(status);
}

engine::Routine InternetChecker::CRCheckInternet() {
    while (true) {
        SetInternetStatus(DeviceInfo::HasInternet());
        co_await engine::RealSeconds(kPollSeconds);
    }
}

}  // namespace Mosskit
