#include "apps/corvane/level_autopilot.h"

#include "engine/content/resources.h"
#include "engine/content/scene_file.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "framework/ui/base_ui_view.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_manager.h"
#include "game/combat/combat_templates.h"
#include "game/combat/enemy_bullet.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_info.h"
#include "game/level/game_manager.h"
#include "game/player/player_tank.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "tests/support/shipped_levels.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Corvane::BaseEnemy;
using Corvane::ETutorialState;
using Corvane::PlayerTank;

// Drives a kinematic body to and fro along X between -reach and +reach at a steady speed.
class Patrol final : public engine::Behaviour {
public:
    float speed = 2.5f;
    float reach = 6.0f;

protected:
    void FixedUpdate() override {
        engine::Rigidbody* body = gameObject()->GetComponent<engine::Rigidbody>();
        engine::Vector3 position = body->Position();
        if (std::fabs(position.x) >= reach) _direction = position.x > 0.0f ? -1.0f : 1.0f;
        position.x += _direction * speed * engine::Time::DeltaTime();
        body->MovePosition(position);
    }

private:
    float _direction = 1.0f;
};

class LevelAutopilotTest : public testing_support::WorldFixture {
public:
    static engine::SceneObjectDescription Object(std::string templatePath, engine::Vector3 position = {},
                                                 std::string name = {}, nlohmann::json params = {}) {
        engine::SceneObjectDescription object;
        object.templatePath = std::move(templatePath);
        if (!name.empty()) object.name = std::move(name);
        object.position = position;
        if (!params.is_null()) object.params = std::move(params);
        return object;
    }

    // A 2 m box of an enemy standing at `position`, with a lot of health.
    static engine::SceneObjectDescription Bunker(std::string name, engine::Vector3 position) {
        return Object("Enemies/Bunker", position, std::move(name), {{"health", 1000}});
    }

protected:
    // A level of the shipped templates on top of "Main": its rules, the first tank model with the
    // aim camera at the origin, and `objects`.
    void LoadRange(std::vector<engine::SceneObjectDescription> objects) {
        auto& scenes = world().Scenes();
        ASSERT_TRUE(Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR));
        engine::SceneDescription range;
        range.name = "Range";
        range.objects = {Object("Game/LevelManagers"), Object("PlayerTank/Tank_Scout"),
                         Object("Game/CameraRig", {0.0f, 2.5f, 0.0f})};
        for (auto& object : objects) range.objects.push_back(std::move(object));
        engine::SceneFile::Register(scenes, std::move(range));
        Corvane::LoadMainWithLevel(scenes, "Range");
        Step(4);
        ASSERT_NE(Corvane::GameManager::I(), nullptr);
    }

    // The price of the first model's upgrade step `step`.
    static Corvane::PriceData StepPrice(int step) {
        const auto& rows = Corvane::MainManager::I()->PlayerTankConfig()->Datas();
        return rows.at(1).GetUpgradePrice(step);
    }
    static int32_t FirstStepPrice() { return StepPrice(0).amount; }

    BaseEnemy* Enemy(const std::string& name) {
        for (BaseEnemy* enemy : world().FindObjectsOfType<BaseEnemy>())
            if (enemy->gameObject()->Name() == name) return enemy;
        return nullptr;
    }
};

TEST_F(LevelAutopilotTest, WinsTheFirstLevelHeadless) {
    auto& scenes = world().Scenes();
    ASSERT_TRUE(Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR));
    Corvane::LoadMainWithLevel(scenes, Corvane::kFirstLevelSceneName);
    auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil(
        [] {
            const auto* level = Corvane::GameManager::I();
            return level != nullptr && level->GameState() == Corvane::EGameState::Win;
        },
        60 * 120));
    EXPECT_EQ(Corvane::GameManager::I()->EnemyRemainCount(), 0);
    // Three tanks of 40, 30 and 30 against three shells of 10 and a volley of three shells of 4 per
    // magazine, 42 in all; the blasts of the dying tanks and of the two barrels take at most 6 more:
    // nine shots at the least.
    EXPECT_GE(autopilot->ShotsFired(), 9);
    StepSeconds(3.1f);
    EXPECT_EQ(Corvane::UserData::I()->LevelIndex(), 1);
}

TEST_F(LevelAutopilotTest, FromAFreshProfileWinsTheFirstLevelTakesTheTutorialThroughTheShopAndPlaysOnInTheNext) {
    auto& scenes = world().Scenes();
    ASSERT_TRUE(Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR));
    const std::vector<std::string> levels = testing_support::ShippedLevelNames(CORVANE_CONTENT_DIR);
    ASSERT_GE(levels.size(), 2u);
    Corvane::LoadMainWithLevel(scenes, levels[0]);
    corvane_app::LevelAutopilot::Spawn();
    std::vector<ETutorialState> steps;
    Corvane::UserData::OnTutorialChanged.Add([&](ETutorialState step) { steps.push_back(step); });

    ASSERT_TRUE(StepUntil(
        [] {
            const auto* level = Corvane::GameManager::I();
            return level != nullptr && level->GameState() == Corvane::EGameState::Win;
        },
        60 * 120));
    // Only a tap on the win menu's button moves on to the next level.
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* level = Corvane::GameManager::I();
            return scenes.GetActiveScene()->Name() == levels[1] && level != nullptr &&
                   level->GameState() != Corvane::EGameState::Win;
        },
        60 * 30));
    const Corvane::UserData& profile = *Corvane::UserData::I();
    EXPECT_EQ(profile.LevelIndex(), 1);

    // The aim button does nothing until the shop has been opened and a step bought in it; the
    // first shot then starts the battle.
    ASSERT_TRUE(
        StepUntil([] { return Corvane::GameManager::I()->GameState() == Corvane::EGameState::Battle; }, 60 * 30));
    EXPECT_EQ(steps, (std::vector<ETutorialState>{ETutorialState::OpenShop, ETutorialState::Upgrade,
                                                  ETutorialState::Complete}));
    // It buys every step that the first reward pays for with money, in order.
    int32_t money = Corvane::GameInfo::GetReward(0);
    int bought = 0;
    for (; StepPrice(bought).currencyType == Corvane::ECurrencyType::Money && StepPrice(bought).amount <= money;
         ++bought)
        money -= StepPrice(bought).amount;
    ASSERT_GE(bought, 1);
    EXPECT_EQ(profile.UpgradeProgress(), bought);
    EXPECT_EQ(profile.Currency(), money);
}

TEST_F(LevelAutopilotTest, LeadsATargetCrossingTheViewOnceItHasSeenAShellFly) {
    // Nothing behind the target: a shell that misses meets nothing and blasts nothing.
    LoadRange({Bunker("Crossing", {0.0f, 11.0f, 30.0f})});
    BaseEnemy* target = Enemy("Crossing");
    ASSERT_NE(target, nullptr);
    target->gameObject()->AddComponent<Patrol>();
    auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    // A plain shell takes 10; the volley's shells take 4 each and do not count here.
    int plainHits = 0;
    float health = target->CurHealth();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (health - target->CurHealth() == 10.0f) ++plainHits;
            health = target->CurHealth();
            return autopilot->ShotsFired() >= 9;
        },
        60 * 60));
    StepSeconds(2.0f);  // the last shell's flight
    if (health - target->CurHealth() == 10.0f) ++plainHits;

    // Seven plain shells: the first flies before any has been seen, and those fired as the target
    // turns at either end of its patrol may miss. Unled, every one passes behind it.
    EXPECT_GE(plainHits, 4);
}

TEST_F(LevelAutopilotTest, DoesNotRiseIntoAnEnemyShotThatLandsWhileTheTankWouldBeUp) {
    LoadRange({Bunker("Target", {0.0f, 11.0f, 30.0f})});
    // A shell fired at the tank from 24 m off to the side: it lands 1.2 s later, about when a tank
    // rising as soon as the view is on target would be up for its first shot.
    auto* shell = dynamic_cast<Corvane::EnemyBullet*>(Corvane::LevelPoolManager::I()->GetPooledObject(
        *engine::Resources::LoadTemplate(Corvane::kEnemyBulletTemplatePath)));
    ASSERT_NE(shell, nullptr);
    shell->transform()->SetPosition({-5.0f, 9.0f, 22.0f});
    shell->transform()->LookAt(PlayerTank::I()->AimTargetPos());
    shell->Init(1.0f, nullptr);
    const auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil([&] { return !shell->gameObject()->ActiveInHierarchy(); }, 60 * 3));
    const PlayerTank::EState landedOn = PlayerTank::I()->State();
    EXPECT_TRUE(landedOn == PlayerTank::EState::None || landedOn == PlayerTank::EState::Cover ||
                landedOn == PlayerTank::EState::ChangeToCover)
        << engine::EnumName(landedOn);
    EXPECT_TRUE(StepUntil([&] { return autopilot->ShotsFired() == 1; }, 60 * 2));  // and up once it has landed
}

TEST_F(LevelAutopilotTest, TakesTheQuickestKillFirstOverTheEnemyNearestItsView) {
    // One shot finishes the first; the second, straight ahead, takes a hundred.
    LoadRange({Object("Enemies/Bunker", {6.0f, 11.0f, 32.0f}, "OneShotLeft", {{"health", 10}}),
               Bunker("Ahead", {0.0f, 12.0f, 32.0f})});
    BaseEnemy* oneShotLeft = Enemy("OneShotLeft");
    BaseEnemy* ahead = Enemy("Ahead");
    const float aheadHealth = ahead->CurHealth();
    const auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil([&] { return autopilot->ShotsFired() == 1; }, 60 * 20));
    StepSeconds(1.5f);

    EXPECT_TRUE(oneShotLeft->IsDead());
    EXPECT_EQ(ahead->CurHealth(), aheadHealth);
}

// An enemy nearer than the one in sight, and nearer the opening view, that the autopilot must not
// aim at.
struct Unreachable {
    const char* why;
    std::vector<engine::SceneObjectDescription> objects;
};

void PrintTo(const Unreachable& unreachable, std::ostream* out) { *out << unreachable.why; }

class LevelAutopilotTargetTest : public LevelAutopilotTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(LevelAutopilotTargetTest, FirstShotGoesToTheEnemyInSightWithinTheViewsBounds) {
    std::vector<engine::SceneObjectDescription> objects = GetParam().objects;
    objects.push_back(Bunker("InSight", {6.0f, 11.0f, 32.0f}));
    LoadRange(std::move(objects));
    BaseEnemy* inSight = Enemy("InSight");
    BaseEnemy* unreachable = Enemy("Unreachable");
    ASSERT_NE(inSight, nullptr);
    ASSERT_NE(unreachable, nullptr);
    const float fullHealth = inSight->CurHealth();
    const auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil([&] { return autopilot->ShotsFired() == 1; }, 60 * 20));
    StepSeconds(1.5f);

    EXPECT_EQ(inSight->CurHealth(), fullHealth - 10.0f);
    EXPECT_EQ(unreachable->CurHealth(), fullHealth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelAutopilotTargetTest,
    ::testing::Values(Unreachable{"BehindAWall",
                                  {LevelAutopilotTest::Bunker("Unreachable", {-2.0f, 8.0f, 20.0f}),
                                   LevelAutopilotTest::Object("Environment/Ground", {-2.0f, 9.0f, 10.0f}, "Wall",
                                                              {{"size", {4.0f, 9.0f, 1.0f}}})}},
                      Unreachable{"BelowTheLowestPitch",
                                  {LevelAutopilotTest::Bunker("Unreachable", {1.0f, 2.0f, 18.0f})}}),
    [](const ::testing::TestParamInfo<Unreachable>& info) { return std::string(info.param.why); });

// Between levels the autopilot visits the shop and buys the next step when its money pays for it.
struct Savings {
    const char* why;
    int32_t belowThePrice;  // money short of the next step's price
    int32_t stepsBought;
};

void PrintTo(const Savings& savings, std::ostream* out) { *out << savings.why; }

class LevelAutopilotShopTest : public LevelAutopilotTest, public ::testing::WithParamInterface<Savings> {};

TEST_P(LevelAutopilotShopTest, VisitsTheShopBeforeTheBattleAndBuysTheNextStepOnlyWhenItsMoneyPays) {
    LoadRange({Bunker("Target", {0.0f, 11.0f, 30.0f})});
    Corvane::UserData& profile = *Corvane::UserData::I();
    profile.SetTutorialState(ETutorialState::Complete);
    profile.SetLevelIndex(1);  // past the first level, where the shop shows
    const int32_t money = FirstStepPrice() - GetParam().belowThePrice;
    profile.SetCurrency(money);
    int shopVisits = 0;
    Mosskit::UIManager::OnClosedView.Add([&](Mosskit::BaseUIView* view) {
        if (view->Identifier() == "ShopPopup") ++shopVisits;
    });
    const auto* autopilot = corvane_app::LevelAutopilot::Spawn();

    ASSERT_TRUE(StepUntil([&] { return autopilot->ShotsFired() == 1; }, 60 * 20));

    EXPECT_EQ(shopVisits, 1);
    EXPECT_EQ(profile.UpgradeProgress(), GetParam().stepsBought);
    EXPECT_EQ(profile.Currency(), money - GetParam().stepsBought * FirstStepPrice());
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelAutopilotShopTest,
                         ::testing::Values(Savings{"ExactlyThePrice", 0, 1}, Savings{"OneShort", 1, 0}),
                         [](const ::testing::TestParamInfo<Savings>& info) { return std::string(info.param.why); });

}  // namespace
