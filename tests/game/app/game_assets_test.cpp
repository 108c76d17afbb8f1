/*
 * Registers the game's assets and templates and checks that the camera rig and both player bullet
 * templates carry the sounds registered under their paths. The templates are instantiated as the
 * game would get them, through Resources, and their sound fields are compared with what Sound()
 * loads.
 */
#include "game/app/game_assets.h"

#include "engine/content/resources.h"
#include "framework/audio/sound_so.h"
#include "game/combat/combat_templates.h"
#include "game/combat/player_bullet.h"
#include "game/player/camera_controller.h"
#include "game/player/camera_rig.h"
#include "game/player/skill_templates.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace corvane_testing {
namespace {

class GameAssetsTest : public testing_support::WorldFixture {
protected:
    GameAssetsTest() {
        Corvane::RegisterGameAssets();
        Corvane::RegisterCameraRigTemplate();
        Corvane::RegisterCombatTemplates();
        Corvane::RegisterSkillTemplates();
    }

    // The results are compared by pointer, so the checks also rely on Resources giving the same
    // object for the same path each time.
    static std::shared_ptr<Mosskit::SoundSO> Sound(const char* path) {
        return engine::Resources::Load<Mosskit::SoundSO>(path);
    }
};

TEST_F(GameAssetsTest, CameraRigZoomsWithTheRegisteredZoomSounds) {
    engine::GameObject* rig = engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kCameraRigTemplatePath));
    auto* controller = rig->GetComponent<Corvane::CameraController>();

    // Needed before the comparisons: two null pointers are equal, so a missing sound would
    // otherwise pass unnoticed.
    ASSERT_NE(Sound(Corvane::kZoomInSoundPath), nullptr);
    EXPECT_EQ(controller->_zoomInSoundSO, Sound(Corvane::kZoomInSoundPath));
    EXPECT_EQ(controller->_zoomOutSoundSO, Sound(Corvane::kZoomOutSoundPath));
}

TEST_F(GameAssetsTest, PlayerShellsAreFiredWithTheTankShotSound) {
    ASSERT_NE(Sound(Corvane::kTankShotSoundPath), nullptr);
    for (const char* path : {Corvane::kPlayerBulletTemplatePath, Corvane::kPlayerHomingBulletTemplatePath}) {
        engine::GameObject* shell = engine::Instantiate(*engine::Resources::LoadTemplate(path));
        EXPECT_EQ(shell->GetComponent<Corvane::PlayerBullet>()->_shootSoundSO, Sound(Corvane::kTankShotSoundPath))
            << path;
    }
}

}  // namespace
}  // namespace corvane_testing
