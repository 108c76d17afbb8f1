#pragma once

namespace Corvane {

// Resource path of the level's aim camera rig.
inline constexpr const char* kCameraRigTemplatePath = "Game/CameraRig";

// Registers the rig with engine::Resources (for the current world): a root "CameraRig" with the
// CameraController, its child "Operator" (the object the drag turns, pitched -20 degrees), below it
// "CameraPosition" at local Z -6 (the zoom and the kick move it), and below that "MainCamera",
// tagged "MainCamera", with the Camera and a CameraShaker. Player shots shake with the Recoil
// preset, enemy cannon hits with Impact and explosions with Explosion.
void RegisterCameraRigTemplate();

}  // namespace Corvane
