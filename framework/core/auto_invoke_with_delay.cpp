#include "framework/core/auto_invoke_with_delay.h"

#include "engine/core/game_object.h"
#include "framework/core/component_invoke_extension.h"

namespace Mosskit {

void AutoInvokeWithDelay::OnEnable() {
    // The call runs as a routine of this behaviour, which ends before the behaviour is destroyed,
    // so capturing `this` is safe.
    auto raise = [this] { OnInvoke.Invoke(); };
    if (_useRealtime) {
        ComponentInvokeExtension::InvokeDelayRealtime(this, _delay, raise);
    } else {
        ComponentInvokeExtension::InvokeDelay(this, _delay, raise);
    }
}

void AutoInvokeWithDelay::DestroySelf() { engine::Destroy(gameObject()); }

}  // namespace Mosskit
