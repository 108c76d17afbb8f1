/*
 * Passes shake requests on to whoever has subscribed to the event.
 */
#include "game/combat/camera_shake_request.h"

#include "engine/core/static_state.h"

namespace Corvane {

engine::Event<EShakeType> CameraShakeRequest::Requested;

namespace {
// The comma expression yields true, so initialising this constant registers the reset.
const bool kResetRegistered = (engine::StaticState::Register([] { CameraShakeRequest::Requested.Clear(); }), true);
}  // namespace

void CameraShakeRequest::Shake(EShakeType type) {
    if (type == EShakeType::None) return;
    Requested.Invoke(type);
}

}  // namespace Corvane
