/*
 * Checks the random facade for its range ends, its repeatability from a seed and the shape of its
 * point draws. Bulk checks use the real generator, while exact ones install a scripted source that
 * hands out queued numbers and records the bounds asked for. Source and seed are static state, so
 * a reset before and after each test keeps them from leaking.
 */
#include "engine/math/random.h"

#include "engine/core/static_state.h"
#include "engine/math/mathf.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

using testing_support::ScriptedRandom;

class RandomTest : public testing::Test {
protected:
    void SetUp() override { StaticState::ResetAll(); }
    void TearDown() override { StaticState::ResetAll(); }

    // Installs a scripted source and returns it; it lives until the next reset.
    ScriptedRandom& Script() {
        auto source = std::make_unique<ScriptedRandom>();
        // The reference must be taken before the move, which leaves source null; the object keeps
        // its address under the new owner.
        ScriptedRandom& script = *source;
        Random::SetSource(std::move(source));
        return script;
    }
};

TEST_F(RandomTest, IntRangeExcludesMax) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range (5, 5) and an inverted one (5, 2) both give the minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Range(2.0f, 3.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 3.0f);
    }
    // The scripted source stands in for the two draws that land on the ends.
    ScriptedRandom& script = Script();
    script.QueueFloat(0.1f);
    script.QueueFloat(0.7f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST_F(RandomTest, ScriptedSourceRecordsEveryDrawInOrder) {
    ScriptedRandom& script = Script();
    script.QueueInt(4);
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_EQ(Random::Range(3, 10), 3) << "an empty queue gives the minimum";
    // Nothing is queued, so the three draws behind this call give their minima -1, 0 and 0, which
    // place the point at the centre.
    EXPECT_EQ(Random::InsideUnitSphere(), Vector3(0, 0, 0));

    using Kind = ScriptedRandom::DrawKind;
    struct Expected {
        Kind kind;
        double min;
        double max;
    };
    // The last three rows all come from the one InsideUnitSphere call, so a change to the number,
    // order or bounds of its draws breaks this test.
    const Expected expected[] = {{Kind::Int, 0, 10},
                                 {Kind::Int, 3, 10},
                                 {Kind::Float, -1, 1},
                                 {Kind::Float, 0, 2 * Mathf::kPI},
                                 {Kind::Float, 0, 1}};
    ASSERT_EQ(script.Draws().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script.Draws()[i].kind, expected[i].kind);
        EXPECT_EQ(script.Draws()[i].min, expected[i].min);
        EXPECT_EQ(script.Draws()[i].max, expected[i].max);
    }
}

TEST_F(RandomTest, SeedsRepeatAndResetRestoresTheDefault) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 5; ++i) values.push_back(Random::Value());
        return values;
    };
    // SetUp has just reset the state, so this is the default sequence from its start.
    const std::vector<float> fromDefault = draw();
    Random::InitState(7);
    const std::vector<float> fromSeven = draw();
    EXPECT_NE(fromSeven, fromDefault);
    Random::InitState(7);
    EXPECT_EQ(draw(), fromSeven);

    StaticState::ResetAll();
    EXPECT_EQ(draw(), fromDefault);
}

TEST_F(RandomTest, InitStateLeavesAnInstalledSourceInPlace) {
    ScriptedRandom& script = Script();
    script.QueueInt(9);
    Random::InitState(1);
    EXPECT_EQ(Random::Range(0, 10), 9);
    // One draw in total: reseeding took nothing from the script.
    EXPECT_EQ(script.Draws().size(), 1u);
}

TEST_F(RandomTest, SphereAndCirclePointsStayInShape) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(Magnitude(Random::OnUnitSphere()), 1.0f, 1e-5f);
        EXPECT_LE(Magnitude(Random::InsideUnitSphere()), 1.0f + 1e-5f);
        EXPECT_LE(Magnitude(Random::InsideUnitCircle()), 1.0f + 1e-5f);
    }
}

}  // namespace
}  // namespace engine
