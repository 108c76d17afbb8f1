#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/pool/pool.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_layers.h"
#include "game/player/player_tank_homing_skill_handler.h"
#include "game/player/player_tank_skill_handler.h"
#include "game/player/skill_templates.h"
#include "tests/game/player/player_tank_fixture.h"

#include <string>
#include <vector>

namespace skill_testing {

// Notes the aim camera's pose in every update, which is the pose a volley bullet leaving in the
// same frame is placed with: routines resume after the updates, and the kick's tween moves the
// camera only after them.
class CameraPoseProbe final : public engine::Behaviour {
public:
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 forward;
    };
    std::vector<Pose> poses;

protected:
    void Update() override {
        const engine::Transform* camera = Corvane::CameraController::I()->Camera()->transform();
        poses.push_back({camera->Position(), camera->Forward()});
    }
};

// A volley bullet at the end of the frame it left in, before the physics has moved it: the time
// after the shot, the bullet and its pose.
struct FiredBullet {
    float after = 0.0f;
    Mosskit::PooledObject* bullet = nullptr;
    engine::Vector3 position{0.0f};
    engine::Vector3 forward{0.0f};
};

// The player tank level (PlayerTankFixture), without gravity, with the models' own volleys: row 0
// the plain one, row 1 the homing one. Enemies are placed by where they land on screen.
class SkillVolleyFixture : public player_testing::PlayerTankFixture {
protected:
    SkillVolleyFixture() {
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        rocketTemplate = engine::Resources::LoadTemplate(Corvane::kPlayerHomingBulletTemplatePath);
    }

    // Row `row`'s model, equipped, with its own volley, the level in Neutral; the volley component.
    template <class T = Corvane::PlayerTankSkillHandler>
    T* StartWithModel(int row) {
        profile->SetTankIndex(row);  // else the level would swap in the equipped model
        MakeModelTank(row);
        StartLevel();
        return tank->GetComponent<T>();
    }

    Mosskit::Pool* RocketPool() { return pools->TryInitPool(*rocketTemplate, 1); }

    // Fires `skill` now, then watches `pool` for `frames` frames of `dt` (WatchBullets). `duration`
    // receives what Shoot reported.
    std::vector<FiredBullet> FireVolley(Corvane::IPlayerTankSkillHandler& skill, Mosskit::Pool& pool, int frames,
                                        float dt = kFrame, float* duration = nullptr) {
        const float shotAt = engine::Time::ScaledTime();
        const size_t before = pool.ActiveObjects().size();
        float reported = -1.0f;
        skill.Shoot(reported);
        if (duration != nullptr) *duration = reported;
        return WatchBullets(pool, frames, dt, shotAt, before);
    }

    // The bullets `pool` hands out past its first `seen` active ones, each noted at the end of its
    // frame, during the current frame (time 0) and the next `frames` frames of `dt`; times are
    // after `shotAt`. None of the watched bullets may go back meanwhile.
    std::vector<FiredBullet> WatchBullets(Mosskit::Pool& pool, int frames, float dt, float shotAt, size_t seen) {
        std::vector<FiredBullet> fired;
        const auto note = [&] {
            const auto active = pool.ActiveObjects();
            for (; seen < active.size(); ++seen) {
                const engine::Transform* placed = active[seen]->transform();
                fired.push_back(
                    {engine::Time::ScaledTime() - shotAt, active[seen], placed->Position(), placed->Forward()});
            }
        };
        note();
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            note();
        }
        return fired;
    }

    // An enemy of 100 health whose centre lands `fromCentre` pixels from the middle of the screen,
    // `depth` units in front of the aim camera as it is now; a kinematic 2-unit box on the enemy
    // layer. It registers with the level on its first frame.
    Corvane::BaseEnemy* SpawnEnemyOnScreen(std::string name, const engine::Vector2& fromCentre, float depth = 30.0f) {
        const engine::Vector2 centre{0.5f * static_cast<float>(engine::Screen::Width()),
                                     0.5f * static_cast<float>(engine::Screen::Height())};
        const engine::Vector2 screen = centre + fromCentre;
        auto* root = engine::GameObject::Create(std::move(name));
        root->SetLayer(Corvane::GameLayers::kEnemy);
        root->transform()->SetPosition(
            Controller().Camera()->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, depth)));
        root->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* enemy = root->AddComponent<Corvane::BaseEnemy>();
        enemy->_health = 100.0f;
        return enemy;
    }

    const engine::Template* rocketTemplate = nullptr;
};

}  // namespace skill_testing
