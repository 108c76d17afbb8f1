#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_driver.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/enemies/base_enemy.h"
#include "game/enemies/base_enemy_attack_handler.h"
#include "game/level/game_manager.h"
#include "game/player/player_tank.h"
#include "game/profile/user_data.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace screen_testing {

// The shipped "Main" with the first level on top, its screens played by pointer input through a
// UiDriver, as a finger would.
class LevelScreenFixture : public testing_support::WorldFixture {
protected:
    // `onMainLoaded` runs once "Main" is in, before the level wakes.
    explicit LevelScreenFixture(const std::function<void()>& onMainLoaded = {}) {
        EXPECT_TRUE(Corvane::RegisterGameContent(world().Scenes(), CORVANE_CONTENT_DIR));
        Corvane::LoadMainWithLevel(world().Scenes(), Corvane::kFirstLevelSceneName);
        Step();
        if (onMainLoaded) onMainLoaded();
        Step(3);
        // The screens are under test, not the shipped level's enemies: they hold their fire, so the
        // only hits and moves are the ones a test makes.
        for (const engine::Ref<Corvane::BaseEnemy>& enemy : Level().Enemies())
            for (auto* attack : enemy->gameObject()->GetComponentsInChildren<Corvane::BaseEnemyAttackHandler>())
                attack->SetEnabled(false);
    }

    engine::UiDriver& Driver() {
        if (!_driver) _driver = std::make_unique<engine::UiDriver>(world());
        return *_driver;
    }
    engine::GameObject* Find(const std::string& path) { return Driver().Find(path); }
    bool Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "(no label at " + path + ")";
    }
    float Fill(const std::string& path) { return Find(path)->GetComponent<engine::Image>()->FillAmount(); }
    float Alpha(const std::string& path) { return Find(path)->GetComponent<engine::CanvasGroup>()->Alpha(); }
    bool IsViewShown(const std::string& identifier) {
        Mosskit::BaseUIView* view = nullptr;
        return Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
    }

    void Click(const std::string& path) {
        const engine::UiActionResult result = Driver().Click(path);
        EXPECT_TRUE(result.ok) << result.text;
    }
    // Holds the aim button until the tank is up; the touch stays down.
    void Rise() {
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu/AimButton"); }, 600)) << Driver().ScreenDump();
        const engine::UiActionResult pressed = Driver().PointerDown("MainMenu/AimButton");
        ASSERT_TRUE(pressed.ok) << pressed.text;
        ASSERT_TRUE(StepUntil([&] { return Tank().State() == Corvane::PlayerTank::EState::Attack; }, 60));
    }
    // Rises, aims at the middle of the screen and lets go: one shot.
    void Fire() {
        Rise();
        Driver().PointerMoveTo({960.0f, 540.0f});
        Driver().PointerUp();
    }

    Corvane::GameManager& Level() { return *Corvane::GameManager::I(); }
    Corvane::PlayerTank& Tank() { return *Corvane::PlayerTank::I(); }
    Corvane::UserData& Profile() { return *Corvane::UserData::I(); }
    Corvane::BaseEnemy* Enemy(size_t index) { return Level().Enemies().at(index).Get(); }

private:
    std::unique_ptr<engine::UiDriver> _driver;
};

}  // namespace screen_testing
