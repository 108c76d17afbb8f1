/*
 * Plays the first level through pointer input and checks that the battle screen follows the tank,
 * the enemies and the aim camera. The tests share one pattern: the fixture raises the tank or
 * fires a shot, the world is stepped until a state is reached, and the widget is then read by its
 * path. Letting go of the first aim starts the battle, so tests that need the battle widgets fire
 * or release before they look. A second fixture swaps the tank table before the level wakes, to
 * cover a tank without health.
 */
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/sdk/simulated_mediation_network.h"
#include "framework/pool/pool.h"
#include "game/app/main_manager.h"
#include "game/player/camera_controller.h"
#include "game/profile/player_tank_config.h"
#include "game/screens/battle_group_ui.h"
#include "game/screens/hit_alert_ui.h"
#include "game/screens/target_radar_ui.h"
#include "tests/game/screens/level_screen_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::PlayerTank;
using Direction = Corvane::HitAlertUI::EDirection;

class BattleHudTest : public screen_testing::LevelScreenFixture {
protected:
    // The base constructor has already loaded "Main" and the level, so the profile exists by the
    // time this body runs.
    BattleHudTest() { Profile().SetTutorialState(Corvane::ETutorialState::Complete); }

    // Gives the three pips in order and then the circle, so one charged shot reads {true, false,
    // false, false}.
    std::vector<bool> PipsShown() {
        std::vector<bool> shown;
        for (const char* pip : {"Pip0", "Pip1", "Pip2", "Circle"})
            shown.push_back(Shown(std::string("MainMenu/BattleGroup/Energy/") + pip));
        return shown;
    }
    void WaitForCover() {
        ASSERT_TRUE(StepUntil([&] { return Tank().State() == PlayerTank::EState::Cover; }, 600));
    }
    engine::Camera& AimCamera() { return *Corvane::CameraController::I()->Camera(); }
    Mosskit::Pool& ArrowPool() {
        return *Find("MainMenu/BattleGroup/TargetRadar/ArrowPool")->GetComponent<Mosskit::Pool>();
    }
    std::vector<Corvane::TargetArrowUI*> Arrows() {
        std::vector<Corvane::TargetArrowUI*> arrows;
        for (auto* copy : ArrowPool().ActiveObjects()) arrows.push_back(copy->GetComponent<Corvane::TargetArrowUI>());
        return arrows;
    }
};

TEST_F(BattleHudTest, TheCounterShowsKillsOfTheLevelsEnemies) {
    Rise();
    EXPECT_EQ(Text("MainMenu/BattleGroup/EnemyCount"), "0/3");
    Enemy(0)->Die();
    EXPECT_EQ(Text("MainMenu/BattleGroup/EnemyCount"), "1/3");
}

// Three shots are needed to charge: the first lights Pip0, and after the third all the pips and
// the circle are lit. The fourth shot is the volley that empties them and starts the reload.
TEST_F(BattleHudTest, ShotsChargeThePipsTheVolleyEmptiesThemAndTheReloadHoldsTheAimButtonBack) {
    Fire();
    WaitForCover();
    EXPECT_EQ(PipsShown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Shown("MainMenu/AimButton"));
    EXPECT_TRUE(Shown("MainMenu/BattleGroup/SettingsRestartGroup"));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup/AimGroup"));
    Fire();
    WaitForCover();
    Fire();
    WaitForCover();
    EXPECT_EQ(PipsShown(), (std::vector<bool>{true, true, true, true}));

    Fire();  // the volley
    ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu/BattleGroup/ReloadingBar"); }, 600));
    EXPECT_EQ(PipsShown(), (std::vector<bool>{false, false, false, false}));
    WaitForCover();
    // Back in cover after the fade, but still reloading: no aim button yet.
    StepSeconds(Corvane::BattleGroupUI::kFadeDuration + 0.05f);
    EXPECT_TRUE(Shown("MainMenu/BattleGroup/ReloadingBar"));
    EXPECT_FALSE(Shown("MainMenu/AimButton"));
    // A fill strictly between 0 and 1 proves the bar is moving with the reload, not merely
    // switched on and off.
    const float partway = Fill("MainMenu/BattleGroup/ReloadingBar/Fill");
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);

    // Stepping stops on the first frame with full progress, so the bar must be gone and the button
    // back by that same frame.
    ASSERT_TRUE(StepUntil([&] { return Tank().ReloadProgress() == 1.0f; }, 600));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup/ReloadingBar"));
    EXPECT_TRUE(Shown("MainMenu/AimButton"));
}

TEST_F(BattleHudTest, TheHealthBarFollowsTheTanksHealth) {
    // The shot starts the battle; rising again then leaves the tank up with the touch held when
    // the hit lands.
    Fire();
    Rise();
    EXPECT_EQ(Fill("MainMenu/BattleGroup/PlayerHP/Fill"), 1.0f);
    // A quarter of the maximum is lost, so the fill must read 0.75. No step is taken in between:
    // the bar has to change during the hit itself.
    Tank().TakeHit(0.25f * Tank().MaxHealth(), nullptr);
    EXPECT_FLOAT_EQ(Fill("MainMenu/BattleGroup/PlayerHP/Fill"), 0.75f);
}

// The sign of x in the camera's frame picks left or right and the sign of y picks top or bottom.
// Depth plays no part, which the attacker at z = -20 covers, and zero on both axes counts as right
// and top.
TEST_F(BattleHudTest, AHitFlashesTheCornerOfItsQuadrantAsTheAimCameraSeesIt) {
    Fire();
    Rise();
    const struct {
        engine::Vector3 local;  // the attacker in the aim camera's frame
        Direction corner;
        const char* why;
    } cases[] = {
        {{-5.0f, 3.0f, 20.0f}, Direction::TopLeft, "left and above"},
        {{5.0f, 3.0f, 20.0f}, Direction::TopRight, "right and above"},
        {{-5.0f, -3.0f, 20.0f}, Direction::BottomLeft, "left and below"},
        {{5.0f, -3.0f, -20.0f}, Direction::BottomRight, "right and below, behind"},
        {{0.0f, 0.0f, 20.0f}, Direction::TopRight, "on the view axis"},
    };
    // The order must match the values of EDirection, because the loop index is compared with the
    // enum cast to int.
    const char* names[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    engine::GameObject* attacker = engine::GameObject::Create("Attacker");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StepSeconds(1.0f);  // every earlier flash has faded
        // The position is worked out from the camera's pose at this moment, so the offset is right
        // even if the camera moved during the steps before it.
        attacker->transform()->SetPosition(AimCamera().transform()->TransformPoint(c.local));
        Tank().TakeHit(1.0f, attacker->transform());
        for (int corner = 0; corner < 4; ++corner) {
            const float alpha = Alpha(std::string("MainMenu/BattleGroup/HitAlerts/") + names[corner]);
            // All four corners are read, so a hit that also lit a wrong corner would fail here.
            EXPECT_EQ(alpha, corner == static_cast<int>(c.corner) ? 1.0f : 0.0f) << names[corner];
        }
    }
}

TEST_F(BattleHudTest, ASecondHitOnACornerRestartsItsFadeFromFull) {
    Fire();
    Rise();
    engine::GameObject* attacker = engine::GameObject::Create("Attacker");
    attacker->transform()->SetPosition(AimCamera().transform()->TransformPoint({5.0f, 3.0f, 20.0f}));
    Tank().TakeHit(1.0f, attacker->transform());
    // Short enough to catch the flash partway through its fade, which the two bounds below
    // confirm.
    StepSeconds(0.25f);
    const float fading = Alpha("MainMenu/BattleGroup/HitAlerts/TopRight");
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    Tank().TakeHit(1.0f, attacker->transform());
    EXPECT_EQ(Alpha("MainMenu/BattleGroup/HitAlerts/TopRight"), 1.0f);
    StepSeconds(0.25f);
    // A quarter second after the second hit the alpha is back at the value it had a quarter second
    // after the first, so the whole fade was restarted rather than resumed.
    EXPECT_NEAR(Alpha("MainMenu/BattleGroup/HitAlerts/TopRight"), fading, 0.02f);  // one frame of slack
    // Together with the step above this makes 0.55 seconds since the second hit, by which time the
    // corner must be fully dark.
    StepSeconds(0.3f);
    EXPECT_EQ(Alpha("MainMenu/BattleGroup/HitAlerts/TopRight"), 0.0f);
}

TEST_F(BattleHudTest, TheBattleGivesEveryEnemyItsOwnArrowAndADeathTakesItsArrowBack) {
    Rise();
    EXPECT_TRUE(Arrows().empty());  // not yet in battle
    // Letting go of the aim button turns the level to Battle, and that is when the arrows are
    // handed out.
    Driver().PointerUp();
    ASSERT_EQ(Level().GameState(), Corvane::EGameState::Battle);
    ASSERT_EQ(Arrows().size(), 3u);

    Enemy(1)->Die();
    EXPECT_EQ(Arrows().size(), 2u);
    // The arrow of the dead enemy goes back to the pool for reuse: two active and one idle still
    // make three.
    EXPECT_EQ(ArrowPool().IdleObjects().size(), 1u);
}

TEST_F(BattleHudTest, ASecondPressOfRestartWhileItsInterstitialIsOutstandingIsIgnored) {
    Fire();
    ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu/BattleGroup/SettingsRestartGroup/RestartButton"); }, 600));
    engine::SimulatedMediationNetwork& network = engine::SimulatedMediationNetwork::Current();
    network.LoadInterstitial();
    ASSERT_TRUE(StepUntil([&] { return network.IsInterstitialReady(); }, 600));
    // Cleared just before the presses, so the counts below cover nothing but them.
    log().Clear();
    Click("MainMenu/BattleGroup/SettingsRestartGroup/RestartButton");
    Click("MainMenu/BattleGroup/SettingsRestartGroup/RestartButton");  // the ad is still up
    EXPECT_EQ(log().Count("ShowInter"), 1);
    // Gives a delayed second show the time to appear; the count must still be one afterwards.
    StepSeconds(3.0f);
    EXPECT_EQ(log().Count("ShowInter"), 1);
    EXPECT_EQ(log().CountContaining("while a level is loading"), 0);
}

// A tank table whose models have no health at all.
class NoHealthHudTest : public screen_testing::LevelScreenFixture {
protected:
    // The change is passed to the base constructor because it has to land after "Main" has loaded
    // and before the level wakes and the tank reads its row. It works on a copy of the rows and
    // puts a new table in place of the loaded one.
    NoHealthHudTest()
        : LevelScreenFixture([] {
              Corvane::MainManager* main = Corvane::MainManager::I();
              std::vector<Corvane::PlayerTankData> rows = main->PlayerTankConfig()->Datas();
              for (auto& row : rows) row.hp = 0;
              auto table = std::make_shared<Corvane::PlayerTankConfig>();
              table->OnSyncedRuntime(rows);
              main->_playerTankConfig = table;
          }) {}
};

// With a maximum of 0 the share of health left would be 0/0, which is not a number in floating
// point; the bar must show exactly 0 instead.
TEST_F(NoHealthHudTest, AHealthBarWithoutAMaximumReadsEmpty) {
    ASSERT_EQ(Tank().MaxHealth(), 0.0f);
    Level().SetGameState(Corvane::EGameState::Battle);
    Mosskit::UIManager::I()->Close("MainMenu");
    Mosskit::UIManager::I()->Open("MainMenu");  // the reopen after a revive
    ASSERT_TRUE(Shown("MainMenu/BattleGroup"));
    EXPECT_EQ(Fill("MainMenu/BattleGroup/PlayerHP/Fill"), 0.0f);
}

}  // namespace
