/*
 * Builds a scene with one camera rig from its template and lets tests reach the rig's parts
 * through the controller kept here. The constructor ends with one step, so test bodies start after
 * the rig's first frame.
 */
#pragma once

#include "engine/content/resources.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/player/camera_controller.h"
#include "game/player/camera_rig.h"
#include "tests/support/world_fixture.h"

namespace corvane_testing {

// A world holding one camera rig from its template, past its first frame.
class CameraRigFixture : public testing_support::WorldFixture {
protected:
    CameraRigFixture() {
        // Has to come before the load below, which looks the template up by its path.
        Corvane::RegisterCameraRigTemplate();
        engine::GameObject* rig =
            engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kCameraRigTemplatePath));
        _controller = rig->GetComponent<Corvane::CameraController>();
        Step();
    }

    Corvane::CameraController& Controller() { return *_controller; }
    engine::Transform& Operator() { return *_controller->_operatorTf; }
    engine::Camera& Camera() { return *_controller->Camera(); }
    engine::Transform& CameraPosition() { return *Camera().transform()->Parent(); }

private:
    engine::Ref<Corvane::CameraController> _controller;
};

}  // namespace corvane_testing
