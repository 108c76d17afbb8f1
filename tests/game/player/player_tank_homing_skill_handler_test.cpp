/*
 * Checks how the homing volley chooses its targets and how its rockets then fly. FindTargets keeps
 * the enemies inside a circle on the screen, shuffles them and adds empty places when there are
 * fewer than rockets; Shoot settles the targets once, and the rockets leave one after another with
 * the first entries. Spawned enemies need a Step to register with the level before a search can
 * find them. Where the order of the result matters, a scripted random source is installed first.
 */
#include "engine/math/random.h"
#include "game/combat/player_homing_bullet.h"
#include "tests/game/player/skill_volley_fixture.h"
#include "tests/support/scripted_random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skill_testing {
namespace {

using Corvane::BaseEnemy;
using Corvane::PlayerTankHomingSkillHandler;
using Targets = std::vector<engine::Ref<BaseEnemy>>;

// Empty places become "-", so one comparison covers the order of the targets and the number of
// rockets without one.
std::vector<std::string> Names(const Targets& targets) {
    std::vector<std::string> names;
    for (const auto& target : targets) names.push_back(target ? target->gameObject()->Name() : "-");
    return names;
}

// Row 1's model: the homing volley of three rockets, the level in Neutral.
class PlayerTankHomingSkillHandlerTest : public SkillVolleyFixture {
protected:
    PlayerTankHomingSkillHandlerTest() { skill = StartWithModel<PlayerTankHomingSkillHandler>(1); }

    // Installs a scripted random source and queues `ints` on it.
    testing_support::ScriptedRandom& ScriptRandom(const std::vector<int>& ints) {
        auto source = std::make_unique<testing_support::ScriptedRandom>();
        testing_support::ScriptedRandom& scripted = *source;
        for (int value : ints) scripted.QueueInt(value);
        // Ownership moves to Random here, so the returned reference is good only while this source
        // stays installed.
        engine::Random::SetSource(std::move(source));
        return scripted;
    }

    PlayerTankHomingSkillHandler* skill = nullptr;
};

TEST_F(PlayerTankHomingSkillHandlerTest, SearchCircleOnScreenDecidesWhoIsATarget) {
    struct Case {
        engine::Vector2 fromCentre;  // pixels
        float depth;
        bool target;
        const char* why;
    };
    // The diagonal pair shows that the area is round: 450 and 451 pixels on each axis are both
    // well below 637.5, so a square test would accept both.
    const Case cases[] = {
        {{0.0f, 0.0f}, 30.0f, true, "on the aim centre"},
        {{637.0f, 0.0f}, 30.0f, true, "just inside 1.7 x 375 = 637.5 pixels"},
        {{-638.0f, 0.0f}, 30.0f, false, "just outside it"},
        {{0.0f, -637.0f}, 30.0f, true, "below the centre, inside"},
        {{450.0f, 450.0f}, 30.0f, true, "diagonal, 636.4 pixels"},
        {{451.0f, 451.0f}, 30.0f, false, "diagonal, 637.8 pixels"},
        {{100.0f, 0.0f}, 400.0f, true, "far away: the depth is not looked at"},
    };
    // The offsets above are worked out for a scale of 1.7; with another scale the test stops here
    // instead of failing case by case.
    ASSERT_EQ(skill->_findTargetRadiusScale, 1.7f);
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "Enemy" + std::to_string(i);
        SpawnEnemyOnScreen(name, cases[i].fromCentre, cases[i].depth);
        if (cases[i].target) expected.push_back(name);
    }
    Step();  // the enemies register
    // Proves that the rejected enemies are registered too, so only the circle can have kept them
    // out of the result.
    ASSERT_EQ(level->Enemies().size(), std::size(cases));
    // No swaps: every draw gives the range minimum, so the kept enemies stay in registration order.
    ScriptRandom({});

    // Five enemies qualify for three rockets: the list is neither filled up with empty places nor
    // cut down to three.
    std::vector<std::string> names = Names(skill->FindTargets());

    EXPECT_EQ(names, expected);
}

TEST_F(PlayerTankHomingSkillHandlerTest, FewerEnemiesThanRocketsLeavesTheOtherRocketsFlyingStraight) {
    BaseEnemy* near = SpawnEnemyOnScreen("Near", {300.0f, 0.0f});
    SpawnEnemyOnScreen("Outside", {-800.0f, 0.0f});
    Step();
    const Targets targets = skill->FindTargets();
    EXPECT_EQ(Names(targets), (std::vector<std::string>{"Near", "-", "-"}));
    skill->TestFindTargets();
    EXPECT_EQ(log().Count("Near"), 1);
    EXPECT_EQ(log().Count("Outside"), 0);

    const auto fired = FireVolley(*skill, *RocketPool(), 30);  // 0.5 s: all three are off

    ASSERT_EQ(fired.size(), 3u);
    // The first rocket has turned toward the enemy on the right; the others keep their heading.
    const engine::Transform* first = fired[0].bullet->transform();
    const engine::Vector3 toNear = glm::normalize(near->CenterPosition() - first->Position());
    // The dot product is the cosine of the angle to the enemy. Both headings are measured against
    // the same direction, so a gain of 0.05 means a real turn and not float noise.
    EXPECT_GT(glm::dot(first->Forward(), toNear), glm::dot(fired[0].forward, toNear) + 0.05f);
    for (size_t i = 1; i < fired.size(); ++i) {
        SCOPED_TRACE(i);
        // A cosine this close to 1 allows a turn of about a quarter of a degree, enough for
        // rounding but not for homing.
        EXPECT_GT(glm::dot(fired[i].bullet->transform()->Forward(), fired[i].forward), 1.0f - 1e-5f);
    }
}

TEST_F(PlayerTankHomingSkillHandlerTest, WithoutEnemiesEveryRocketFliesStraight) {
    EXPECT_EQ(Names(skill->FindTargets()), (std::vector<std::string>{"-", "-", "-"}));

    const auto fired = FireVolley(*skill, *RocketPool(), 40);

    ASSERT_EQ(fired.size(), 3u);
    for (const FiredBullet& rocket : fired)
        EXPECT_GT(glm::dot(rocket.bullet->transform()->Forward(), rocket.forward), 1.0f - 1e-5f);
}

TEST_F(PlayerTankHomingSkillHandlerTest, FiveEnemiesThreeRocketsHitThreeDifferentEnemiesPickedByTheShuffle) {
    // All five lie inside the 637.5 pixel circle: the outer two are 500 pixels from the centre,
    // the raised two about 292.
    const engine::Vector2 spots[] = {
        {-500.0f, 0.0f}, {-250.0f, 150.0f}, {0.0f, 0.0f}, {250.0f, 150.0f}, {500.0f, 0.0f}};
    std::vector<BaseEnemy*> enemies;
    for (size_t i = 0; i < std::size(spots); ++i)
        enemies.push_back(SpawnEnemyOnScreen("Enemy" + std::to_string(i), spots[i]));
    Step();
    // Swaps 0<->4, 1<->3, then nothing: the order becomes 4, 3, 2, 1, 0, of which 4, 3 and 2 are fired at.
    auto& random = ScriptRandom({4, 3, 2, 3, 4});

    const Targets targets = skill->FindTargets();

    EXPECT_EQ(Names(targets), (std::vector<std::string>{"Enemy4", "Enemy3", "Enemy2", "Enemy1", "Enemy0"}));
    ASSERT_EQ(random.Draws().size(), 5u);
    for (int p = 0; p < 5; ++p) {
        // Place p is swapped with an index from p to 4, since 5 is excluded. Places already
        // settled are thus out of reach of later draws, and the last draw has a single choice.
        EXPECT_EQ(random.Draws()[p].min, p);
        EXPECT_EQ(random.Draws()[p].max, 5);
    }

    // The volley runs its own search and needs the same five draws again. The earlier source is
    // replaced here, so `random` must not be read after this line.
    ScriptRandom({4, 3, 2, 3, 4});
    const auto fired = FireVolley(*skill, *RocketPool(), 150);  // 2.5 s

    ASSERT_EQ(fired.size(), 3u);
    const float damage = Corvane::SKILL_DAMAGE;
    // Enemy1 and Enemy0 come fourth and fifth in the shuffled list, behind the three rockets, and
    // keep their health. A single SKILL_DAMAGE off each of the others also shows that no two
    // rockets shared an enemy.
    const float expectedHealth[] = {100.0f, 100.0f, 100.0f - damage, 100.0f - damage, 100.0f - damage};
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->CurHealth(), expectedHealth[i]) << i;
    for (const FiredBullet& rocket : fired)
        EXPECT_EQ(rocket.bullet->GetComponent<Corvane::PlayerHomingBullet>()->Damage(), damage);
}

TEST_F(PlayerTankHomingSkillHandlerTest, TargetsAreChosenWhenTheVolleyStartsAndAGoneOneLeavesItsRocketStraight) {
    BaseEnemy* first = SpawnEnemyOnScreen("First", {-300.0f, 0.0f});
    Step();
    float duration = 0.0f;
    // Called directly and not through FireVolley, so that the scene can change after the targets
    // are chosen but before a frame passes.
    skill->Shoot(duration);
    // Too late for this volley: the targets are already chosen.
    BaseEnemy* late = SpawnEnemyOnScreen("Late", {300.0f, 0.0f});
    engine::Destroy(first->gameObject());  // before its rocket leaves at 0.1 s
    const auto fired = WatchBullets(*RocketPool(), 40, kFrame, engine::Time::ScaledTime(), 0);

    ASSERT_EQ(fired.size(), 3u);
    for (const FiredBullet& rocket : fired)
        EXPECT_GT(glm::dot(rocket.bullet->transform()->Forward(), rocket.forward), 1.0f - 1e-5f);
    // Late stands 300 pixels from the centre, inside the circle, so a new search at launch could
    // have picked it; full health shows that no rocket hit it.
    EXPECT_EQ(late->CurHealth(), 100.0f);
}

}  // namespace
}  // namespace skill_testing
