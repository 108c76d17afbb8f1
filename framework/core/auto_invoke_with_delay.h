#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace Mosskit {

// Raises OnInvoke `_delay` seconds after each enabling (game time, or real time with
// `_useRealtime`). Every enabling starts one more delayed call; disabling does not cancel one,
// deactivating or destroying the object does.
class AutoInvokeWithDelay final : public engine::Behaviour {
public:
    engine::Event<> OnInvoke;  // raised in the routine phase of the frame in which the delay ends
    float _delay = 0.0f;       // seconds
    bool _useRealtime = false;

    // Destroys this object at the end of the frame (wired to events of the object's own).
    void DestroySelf();

protected:
    void OnEnable() override;
};

}  // namespace Mosskit
