/*
 * Checks the life of an enemy: scaling its health on the first frame, taking blasts, showing its
 * bar, dying once, and joining and leaving the level. Tests call InteractExplosion directly with a
 * blast and a ratio, so no real explosion is needed, and Step runs the first frame on which
 * scaling and registration happen. Deaths are seen twice, through the counter in CountingEnemy and
 * through the OnDied listener that fills the shared list. The last tests cover which rigidbody
 * counts as the main one and how the centre is derived from it.
 */
#include "game/enemies/base_enemy.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/explosion_source.h"
#include "game/enemies/health_bar.h"
#include "tests/game/level/level_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::BaseEnemy;

// A blast of a fixed damage that does nothing itself.
class FixedBlast final : public Corvane::IExplosionSource {
public:
    explicit FixedBlast(float damage) : _damage(damage) {}
    engine::Vector3 Position() const override { return engine::Vectors::zero; }
    float Damage() const override { return _damage; }
    float Force() const override { return 0.0f; }
    float Radius() const override { return 1.0f; }
    bool IsExploded() const override { return false; }
    // Left empty because the tests hand the blast to the enemy themselves; the health they expect
    // follows from Damage and the ratio alone.
    void Explode(Corvane::IExplosionInteractable*) override {}

private:
    float _damage;
};

// A kind that counts its own deaths, as each kind adds effects after the base's.
class CountingEnemy final : public BaseEnemy {
public:
    int deaths = 0;
    void Die() override {
        // This has to be asked before the base call, which marks the enemy dead; asked afterwards
        // it would be true on the first death too, and nothing would be counted.
        if (IsDead()) return;
        BaseEnemy::Die();
        ++deaths;
    }
};

// A level's persistent part (profile at level 0); enemies of 100 health with a bar whose fills
// are children of the bar.
class BaseEnemyTest : public level_testing::LevelFixture {
protected:
    // Without gravity a body stays where a test puts it, however many steps are run.
    BaseEnemyTest() { engine::Physics::SetGravity({0.0f, 0.0f, 0.0f}); }

    CountingEnemy* SpawnEnemy(std::string name = "Enemy") {
        auto* root = engine::GameObject::Create(name);
        auto* enemy = root->AddComponent<CountingEnemy>();
        // Set before the first Step, because that frame scales whatever value it finds here.
        enemy->_health = 100.0f;
        auto* barObject = engine::GameObject::Create(name + "_HealthBar", root->transform());
        // The bar starts hidden, so a test that finds it shown knows that a hit did it.
        barObject->SetActive(false);
        auto* bar = barObject->AddComponent<Corvane::HealthBar>();
        bar->_redTf = engine::GameObject::Create("Red", barObject->transform())->transform();
        bar->_orangeTf = engine::GameObject::Create("Orange", barObject->transform())->transform();
        enemy->_healthBar = bar;
        enemy->OnDied.Add([this, name] { died.push_back(name); });
        return enemy;
    }

    // The red fill's X scale is the share of health left, from 1 down to 0. It is read through the
    // bar, so it needs an enemy whose bar still exists.
    static float RedX(const BaseEnemy& enemy) { return enemy._healthBar->_redTf->LocalScale().x; }
    static bool BarShown(const BaseEnemy& enemy) { return enemy._healthBar->gameObject()->ActiveSelf(); }

    std::vector<std::string> died;
};

struct ScaleCase {
    int32_t levelIndex;
    float health;
};

TEST_F(BaseEnemyTest, FirstFrameScalesHealthToTheProfileLevel) {
    for (const ScaleCase& row :
         {ScaleCase{4, 100.0f}, ScaleCase{5, 150.0f}, ScaleCase{10, 200.0f}, ScaleCase{29, 250.0f}}) {
        SCOPED_TRACE(row.levelIndex);
        // The level is set before the enemy is spawned and stepped. Index 4 still leaves 100
        // health unchanged, while index 5 already gives half as much again.
        profile->SetLevelIndex(row.levelIndex);
        CountingEnemy* enemy = SpawnEnemy();
        Step();
        // The scaled value replaces _health itself, which makes it the full health that the bar is
        // measured against.
        EXPECT_EQ(enemy->_health, row.health);
        EXPECT_EQ(enemy->CurHealth(), row.health);
    }
}

TEST_F(BaseEnemyTest, WithoutAProfileHealthIsThatOfTheFirstLevel) {
    // A level that would scale the health is set first, so a value of 100 shows that nothing of
    // the destroyed profile is used.
    profile->SetLevelIndex(12);
    engine::DestroyImmediate(profile->gameObject());
    // Emptied after the profile is gone, so the check at the end covers only the enemy's own
    // start, which must pass without a message.
    log().Clear();
    CountingEnemy* enemy = SpawnEnemy();
    Step();
    EXPECT_EQ(enemy->CurHealth(), 100.0f);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(BaseEnemyTest, PartialHitLowersHealthByDamageTimesRatioAndShowsTheBar) {
    CountingEnemy* enemy = SpawnEnemy();
    Step();
    FixedBlast blast(50.0f);
    // The loss is 50 * 0.5 = 25, which leaves 75 of 100 and a red fill of 0.75.
    enemy->InteractExplosion(blast, 0.5f);
    EXPECT_EQ(enemy->CurHealth(), 75.0f);
    EXPECT_FALSE(enemy->IsDead());
    EXPECT_TRUE(BarShown(*enemy));
    EXPECT_EQ(RedX(*enemy), 0.75f);
    EXPECT_EQ(enemy->deaths, 0);
}

TEST_F(BaseEnemyTest, BarRatioIsAgainstTheScaledHealth) {
    // Index 10 doubles the health to 200, so a loss of 50 leaves 150 and a ratio of 0.75. Measured
    // against the unscaled 100 the ratio would be 1.5.
    profile->SetLevelIndex(10);
    CountingEnemy* enemy = SpawnEnemy();
    Step();
    FixedBlast blast(50.0f);
    enemy->InteractExplosion(blast, 1.0f);
    EXPECT_EQ(enemy->CurHealth(), 150.0f);
    EXPECT_EQ(RedX(*enemy), 0.75f);
}

TEST_F(BaseEnemyTest, LethalBlastSetsHealthToZeroDiesOnceAndHidesTheBar) {
    for (float damage : {100.0f, 250.0f}) {
        SCOPED_TRACE(damage);
        died.clear();
        CountingEnemy* enemy = SpawnEnemy();
        Step();
        FixedBlast wound(10.0f);
        // This wound brings up the bar, so that hiding it on death can be seen. It also leaves 90
        // health, so both lethal damages overshoot and the result has to stop at zero.
        enemy->InteractExplosion(wound, 1.0f);
        ASSERT_TRUE(BarShown(*enemy));

        FixedBlast blast(damage);
        enemy->InteractExplosion(blast, 1.0f);
        EXPECT_EQ(enemy->CurHealth(), 0.0f);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_EQ(enemy->deaths, 1);
        EXPECT_EQ(died.size(), 1u);
        EXPECT_FALSE(BarShown(*enemy));
    }
}

TEST_F(BaseEnemyTest, BlastOnADeadEnemyChangesNothing) {
    CountingEnemy* enemy = SpawnEnemy();
    Step();
    FixedBlast blast(500.0f);
    enemy->InteractExplosion(blast, 1.0f);
    enemy->_healthBar->gameObject()->SetActive(true);  // so a second hide or show would be seen
    const float redBefore = RedX(*enemy);

    enemy->InteractExplosion(blast, 1.0f);
    FixedBlast graze(1.0f);
    enemy->InteractExplosion(graze, 1.0f);
    // A direct call must be refused as well, not just further blasts.
    enemy->Die();
    EXPECT_EQ(enemy->CurHealth(), 0.0f);
    EXPECT_EQ(enemy->deaths, 1);
    EXPECT_EQ(died.size(), 1u);
    EXPECT_TRUE(BarShown(*enemy));
    EXPECT_EQ(RedX(*enemy), redBefore);
}

TEST_F(BaseEnemyTest, EnemyWithoutABarStillTakesDamageAndDies) {
    CountingEnemy* enemy = SpawnEnemy();
    // The bar is destroyed while the enemy still refers to it, so each hit has to check for it
    // before updating it.
    engine::DestroyImmediate(enemy->_healthBar->gameObject());
    Step();
    FixedBlast blast(60.0f);
    enemy->InteractExplosion(blast, 1.0f);
    EXPECT_EQ(enemy->CurHealth(), 40.0f);
    // Only 40 health is left, so the second hit of 60 kills.
    enemy->InteractExplosion(blast, 1.0f);
    EXPECT_TRUE(enemy->IsDead());
}

TEST_F(BaseEnemyTest, RegistersWithTheLevelOnItsFirstFrameAndLeavesItOnDeath) {
    Corvane::GameManager* level = MakeLevel();
    std::vector<int32_t> counts;
    Corvane::GameManager::OnEnemyRemainCountChanged.Add([&counts](int32_t count) { counts.push_back(count); });
    CountingEnemy* enemy = SpawnEnemy();
    // Spawning alone does not register the enemy; the count changes only once its first frame has
    // run.
    EXPECT_TRUE(counts.empty());
    Step();
    EXPECT_EQ(counts, (std::vector<int32_t>{1}));
    ASSERT_EQ(level->Enemies().size(), 1u);
    EXPECT_EQ(level->Enemies()[0].Get(), enemy);

    FixedBlast blast(100.0f);
    enemy->InteractExplosion(blast, 1.0f);
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(level->Enemies().empty());
    // Further frames must not register the dead enemy again. The total still counts it, although
    // it has left the list.
    Step(3);
    EXPECT_EQ(level->EnemyTotalCount(), 1);
}

TEST_F(BaseEnemyTest, EnemyKilledBeforeItsFirstFrameIsNeverCounted) {
    Corvane::GameManager* level = MakeLevel();
    CountingEnemy* enemy = SpawnEnemy();
    FixedBlast graze(30.0f);
    enemy->InteractExplosion(graze, 1.0f);
    EXPECT_EQ(enemy->CurHealth(), 70.0f);  // against the unscaled health, not none
    FixedBlast blast(100.0f);
    enemy->InteractExplosion(blast, 1.0f);
    ASSERT_TRUE(enemy->IsDead());
    // This would have been the frame on which it registers. Being dead already, it is left out of
    // the total too, unlike an enemy that dies after joining.
    Step();
    EXPECT_EQ(level->EnemyRemainCount(), 0);
    EXPECT_EQ(level->EnemyTotalCount(), 0);
    EXPECT_TRUE(level->Enemies().empty());
}

TEST_F(BaseEnemyTest, MainBodyDefaultsToTheOneOnItsOwnObject) {
    CountingEnemy* bare = SpawnEnemy("Bare");
    EXPECT_EQ(bare->MainRb(), nullptr);
    EXPECT_EQ(bare->MainRigidbody(), nullptr);

    auto* root = engine::GameObject::Create("Tank");
    auto* own = root->AddComponent<engine::Rigidbody>();
    // The body is already on the object when the enemy is added, so both accessors find it without
    // a frame being run.
    auto* enemy = root->AddComponent<BaseEnemy>();
    EXPECT_EQ(enemy->MainRb(), own);
    EXPECT_EQ(enemy->MainRigidbody(), own);

    // One set in the scene is kept, even with a body on the enemy's own object.
    auto* hull = engine::GameObject::Create("Hull")->AddComponent<engine::Rigidbody>();
    auto* second = engine::GameObject::Create("Robot");
    // Kept inactive so that _mainRb is set before the enemy wakes; otherwise the body on its own
    // object could be picked up first.
    second->SetActive(false);
    second->AddComponent<engine::Rigidbody>();
    auto* robot = second->AddComponent<BaseEnemy>();
    robot->_mainRb = hull;
    second->SetActive(true);
    EXPECT_EQ(robot->MainRb(), hull);
}

TEST_F(BaseEnemyTest, WithoutAMainBodyTheCentreIsItsOwnPositionWithOneError) {
    CountingEnemy* enemy = SpawnEnemy();
    enemy->transform()->SetPosition({3.0f, 1.0f, 2.0f});
    log().Clear();
    EXPECT_EQ(enemy->CenterPosition(), engine::Vector3(3.0f, 1.0f, 2.0f));
    EXPECT_EQ(enemy->CenterPosition(), engine::Vector3(3.0f, 1.0f, 2.0f));  // a homing rocket asks every step
    EXPECT_EQ(log().Count("[Enemy] No main body: the enemy's own position is its centre"), 1);
}

TEST_F(BaseEnemyTest, CenterPositionAddsTheUnturnedCentreOfMassOffset) {
    CountingEnemy* enemy = SpawnEnemy();
    enemy->transform()->SetPosition({10.0f, 0.0f, 5.0f});
    EXPECT_EQ(enemy->CenterPosition(), engine::Vector3(10.0f, 0.0f, 5.0f));

    // A body whose only collider sits one unit ahead of it, turned a quarter round.
    auto* part = engine::GameObject::Create("Hull", enemy->transform());
    part->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    part->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto* body = enemy->gameObject()->AddComponent<engine::Rigidbody>();
    // Set by hand, since the enemy was created before it had a body to find.
    enemy->_mainRb = body;
    enemy->transform()->SetRotation(engine::Euler({0.0f, 90.0f, 0.0f}));
    Step(3);  // past a physics step, so the body holds the turned pose

    const engine::Vector3 offset = body->CenterOfMass();
    EXPECT_NEAR(offset.z, 1.0f, 1e-5f);
    const engine::Vector3 center = enemy->CenterPosition();
    // The offset (0, 0, 1) is added without the quarter turn, so (10, 0, 5) becomes (10, 0, 6).
    // Turned with the body it would give (11, 0, 5), about 1.41 units away, which the distance
    // check below tells apart.
    EXPECT_NEAR(center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(center.y, 0.0f, 1e-4f);
    EXPECT_NEAR(center.z, 6.0f, 1e-4f);
    EXPECT_GT(engine::Distance(center, body->WorldCenterOfMass()), 1.0f);  // the turned offset lands elsewhere
    // Position stays at the enemy's own transform and takes no part of the centre of mass offset.
    EXPECT_EQ(enemy->Position(), enemy->transform()->Position());

    enemy->LogCenterOfMass();
    EXPECT_TRUE(log().Contains("[Enemy] Center of mass: (0.00, 0.00, 1.00)"));
}

}  // namespace
