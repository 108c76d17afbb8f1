/*
 * Runs the lifecycle hooks behind two flags: _awoken limits Awake to one call and gates OnDestroy,
 * while _enabledCalled keeps OnEnable and OnDisable in pairs.
 */
#include "engine/core/component.h"

#include "engine/core/behaviour.h"
#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/safe_call.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::Name() const { return _gameObject->Name(); }

Transform* Component::transform() const { return _gameObject->transform(); }

bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

void Component::Activate() {
    if (!_awoken) {
        // Set before the hook, so a nested Activate from inside Awake does not run it again.
        _awoken = true;
        SafeCall(this, [this] { Awake(); });
        // Awake may have deactivated the object or disabled the component.
        if (!_gameObject->ActiveInHierarchy()) return;
    }
    // If Awake disabled and re-enabled the component, the nested Activate has already run
    // OnEnable, and this check prevents a second call.
    if (_enabledCalled || !EnabledSelf()) return;
    _enabledCalled = true;
    if (auto* behaviour = ComponentCast<Behaviour>(this)) World::Current().AddEnabled(behaviour);
    SafeCall(this, [this] { OnEnable(); });
}

void Component::Deactivate() {
    if (!_enabledCalled) return;
    _enabledCalled = false;
    if (auto* behaviour = ComponentCast<Behaviour>(this)) World::Current().RemoveEnabled(behaviour);
    SafeCall(this, [this] { OnDisable(); });
}

void Component::RunDestroyHook() {
    if (_awoken) SafeCall(this, [this] { OnDestroy(); });
}

}  // namespace engine
