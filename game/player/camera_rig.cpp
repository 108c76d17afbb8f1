/*
 * Builds the aim camera's object chain in code and registers the builder under a resource path.
 * The nesting carries the behaviour: turning the operator swings everything below it, and the zoom
 * slides the position object along the operator's turned Z axis. The camera has to stay a direct
 * child of the position object, since the controller finds that object as the camera's parent.
 */
#include "game/player/camera_rig.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/sdk/camera_shaker.h"
#include "framework/audio/sound_so.h"
#include "game/app/game_assets.h"
#include "game/player/camera_controller.h"

namespace Corvane {
namespace {

// Inside the default pitch bounds (-30..-15), so the first drag does not snap the view.
constexpr float kOperatorPitch = -20.0f;

void BuildCameraRig(engine::GameObject& root, const nlohmann::json&) {
    // Added first because its default fields supply the position and field of view below, so the
    // rig starts in the pose ZoomOut returns to.
    auto* controller = root.AddComponent<CameraController>();

    engine::GameObject* op = engine::GameObject::Create("Operator", root.transform());
    op->transform()->SetLocalRotation(engine::Euler(kOperatorPitch, 0.0f, 0.0f));

    engine::GameObject* position = engine::GameObject::Create("CameraPosition", op->transform());
    position->transform()->SetLocalPosition({0.0f, 0.0f, controller->_normalCameraPosZ});

    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera", position->transform());
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(controller->_normalFOV);
    cameraObject->AddComponent<engine::CameraShaker>();

    // Both references must be set before the controller's Start, which reads the operator's angles
    // and the camera's parent.
    controller->_operatorTf = op->transform();
    controller->_camera = camera;
    controller->_zoomInSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kZoomInSoundPath);
    controller->_zoomOutSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kZoomOutSoundPath);
    controller->_playerTankShootShakePreset = engine::CameraShakePreset::Recoil;
    controller->_enemyCanonShakePreset = engine::CameraShakePreset::Impact;
    controller->_explosionShakePreset = engine::CameraShakePreset::Explosion;
}

}  // namespace

void RegisterCameraRigTemplate() {
    engine::Resources::RegisterTemplate(kCameraRigTemplatePath, &BuildCameraRig, "CameraRig");
}

}  // namespace Corvane
