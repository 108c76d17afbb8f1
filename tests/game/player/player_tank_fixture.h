#pragma once

#include "engine/content/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "framework/pool/pool.h"
#include "game/combat/combat_templates.h"
#include "game/combat/level_pool_manager.h"
#include "game/combat/player_bullet.h"
#include "game/player/camera_controller.h"
#include "game/player/camera_rig.h"
#include "game/player/player_tank.h"
#include "game/player/player_tank_skill_handler.h"
#include "game/player/player_tank_templates.h"
#include "game/player/skill_templates.h"
#include "tests/game/level/level_fixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace player_testing {

// A skill volley that fires nothing and reports `duration`.
class FakeSkillHandler final : public engine::Behaviour, public Corvane::IPlayerTankSkillHandler {
public:
    float duration = 0.5f;
    int volleys = 0;
    void Shoot(float& shootDuration) override {
        ++volleys;
        shootDuration = duration;
    }
};

// A level (LevelFixture: profile, app-root manager with rows 0 (hp 100, attack 10, "Tank01") and 1
// (hp 150, "Tank02"), view manager) with the combat, volley and tank templates, the aim camera rig
// at (0, 2.5, 0) and the level's pools. MakeTank puts a copy of a row's model in the scene, away
// from the line of fire, and StartLevel adds the GameManager and steps until Neutral.
// Every tank event lands in `events` as "<event> <value>".
class PlayerTankFixture : public level_testing::LevelFixture {
protected:
    using EState = Corvane::PlayerTank::EState;
    static constexpr engine::Vector3 kTankPosition{20.0f, 0.0f, 0.0f};
    static constexpr engine::Vector2 kPointer{500.0f, 500.0f};

    PlayerTankFixture() {
        Corvane::RegisterCombatTemplates();
        Corvane::RegisterSkillTemplates();
        Corvane::RegisterPlayerTankTemplates(*main->PlayerTankConfig());
        Corvane::RegisterCameraRigTemplate();
        RegisterMenu("LoadingCircleConnectionMenu");
        engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kCameraRigTemplatePath), {0.0f, 2.5f, 0.0f},
                            engine::QuaternionIdentity());
        pools = Spawn<Corvane::LevelPoolManager>("LevelPoolManager");
        shellTemplate = engine::Resources::LoadTemplate(Corvane::kPlayerBulletTemplatePath);

        using Tank = Corvane::PlayerTank;
        Tank::OnBulletRemainChanged.Add([this](int32_t v) { Record("bullets " + std::to_string(v)); });
        Tank::OnEnergyChanged.Add([this](int32_t v) { Record("energy " + std::to_string(v)); });
        Tank::OnStateChanged.Add([this](EState v) { Record("state " + engine::EnumName(v)); });
        Tank::OnCurHealthChanged.Add([this](float v) { Record(fmt::format("health {}", v)); });
        Tank::OnTakeHit.Add([this](engine::Transform* attacker) {
            Record("hit " + (attacker != nullptr ? attacker->gameObject()->Name() : std::string("none")));
        });
        Tank::OnReloadProgressChanged.Add([this](float v) { progress.push_back(v); });
    }

    // A copy of row `row`'s model as built, its own volley in place, before its first frame.
    Corvane::PlayerTank* MakeModelTank(int row = 0) {
        const std::string path =
            Corvane::kPlayerTankTemplateFolder + main->PlayerTankConfig()->Datas()[row].resourcePath;
        engine::GameObject* copy =
            engine::Instantiate(*engine::Resources::LoadTemplate(path), kTankPosition, engine::QuaternionIdentity());
        tank = copy->GetComponent<Corvane::PlayerTank>();
        return tank;
    }

    // As MakeModelTank, with the model's volley replaced by a fake one, or with none.
    Corvane::PlayerTank* MakeTank(int row = 0, bool withSkill = true) {
        MakeModelTank(row);
        engine::DestroyImmediate(
            dynamic_cast<engine::Component*>(tank->GetComponent<Corvane::IPlayerTankSkillHandler>()));
        if (withSkill) skill = tank->gameObject()->AddComponent<FakeSkillHandler>();
        return tank;
    }

    // The tank of row 0, a GameManager that keeps it, and the level stepped to Neutral.
    void StartLevel(bool withSkill = true) {
        if (tank == nullptr) MakeTank(0, withSkill);
        level = MakeLevel();
        Step(2);
        ASSERT_EQ(level->GameState(), Corvane::EGameState::Neutral);
        events.clear();
    }

    Corvane::CameraController& Controller() { return *Corvane::CameraController::I(); }
    engine::Transform& CameraTransform() { return *Controller().Camera()->transform(); }

    void Press() {
        engine::Input::QueuePointerDown(kPointer);
        Step();
    }
    void Release() {
        engine::Input::QueuePointerUp(kPointer);
        Step();
    }
    // Rises fully, then presses and releases: one shot, fired in the release frame.
    void AimAndFire() {
        tank->ChangeToAttack();
        StepSeconds(Corvane::PlayerTank::CHANGE_TO_ATTACK_DURATION);
        ASSERT_EQ(tank->State(), EState::Attack);
        Press();
        aimedFrom = CameraTransform().Position();
        aimedForward = CameraTransform().Forward();
        Release();
    }
    // One full shot cycle, back in cover.
    void FireAndCover() {
        AimAndFire();
        ASSERT_TRUE(StepUntil([&] { return tank->State() == EState::Cover; }, 300));
    }

    Mosskit::Pool* ShellPool() { return pools->TryInitPool(*shellTemplate, 1); }
    // The most recently fired shell still in flight.
    Corvane::PlayerBullet* LastShell() {
        const auto active = ShellPool()->ActiveObjects();
        return active.empty() ? nullptr : active.back()->GetComponent<Corvane::PlayerBullet>();
    }

    void Record(std::string line) { events.push_back(std::move(line)); }

    Corvane::LevelPoolManager* pools = nullptr;
    const engine::Template* shellTemplate = nullptr;
    Corvane::PlayerTank* tank = nullptr;
    FakeSkillHandler* skill = nullptr;
    Corvane::GameManager* level = nullptr;
    std::vector<std::string> events;
    std::vector<float> progress;
    // The camera's pose in the frame before the last AimAndFire's release.
    engine::Vector3 aimedFrom{0.0f};
    engine::Vector3 aimedForward{0.0f};

private:
    static void RegisterMenu(const std::string& identifier) {
        engine::Resources::RegisterTemplate<engine::RectTransform>("UI/" + identifier, [](engine::GameObject& view,
                                                                                          const nlohmann::json&) {
            Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
            view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = Mosskit::EUILayer::Menu;
        });
    }
};

}  // namespace player_testing
