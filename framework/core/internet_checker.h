#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "framework/core/singleton_mono.h"

namespace Mosskit {

// A scene manager that polls DeviceInfo::HasInternet once a second of real time, from its first
// frame for as long as its object is active, and broadcasts each change. The status starts false,
// so a device online at start raises OnStatusChanged(true) on the first poll.
class InternetChecker final : public SingletonMono<InternetChecker> {
public:
    // Raised with the new status on each change only: the first poll runs in the checker's Start,
    // later ones in the routines phase of a frame. A handler may destroy the checker; a handler's
    // exception ends the polling, logged.
    static engine::Event<bool> OnStatusChanged;

    bool InternetStatus() const { return _internetStatus; }

protected:
    void Start() override;

private:
    void SetInternetStatus(bool status);
    engine::Routine CRCheckInternet();

    bool _internetStatus = false;
};

}  // namespace Mosskit
