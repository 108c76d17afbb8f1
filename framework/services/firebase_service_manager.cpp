#include "framework/services/firebase_service_manager.h"

#include "engine/core/event.h"
#include "engine/core/static_state.h"
#include "engine/platform/application.h"

namespace Mosskit::FirebaseService {

namespace {
bool _isInitialized = false;
bool _isInitializing = false;
engine::Event<> _onInitSuccessCallback;
const engine::StaticReset kReset([] {
    _isInitialized = false;
    _isInitializing = false;
    _onInitSuccessCallback.Clear();
});

void Queue(std::function<void()> callback) {
    if (callback) _onInitSuccessCallback.Add(std::move(callback));
}
}  // namespace

bool FirebaseServiceManager::IsInitialized() { return _isInitialized; }

void FirebaseServiceManager::CheckAndTryInit(std::function<void()> callback) {
    if (_isInitialized) {
        if (callback) callback();
        return;
    }
    Queue(std::move(callback));
    if (_isInitializing) return;
    _isInitializing = true;
    if (!engine::Application::IsEditor()) return;
    // The flag is set before the queue runs, so a callback that asks again is answered at once.
    _isInitialized = true;
    _onInitSuccessCallback.Invoke();
    _isInitializing = false;
}

}  // namespace Mosskit::FirebaseService
