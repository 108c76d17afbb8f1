#include "engine/core/time.h"

#include "tests/support/world_fixture.h"

#include <limits>

namespace {

using testing_support::WorldFixture;

class TimeTest : public WorldFixture {};

TEST_F(TimeTest, InfiniteTimeScaleIsRefused) {
    // Accepted, it never lets the next frame end: the fixed-step accumulator stays infinite.
    engine::Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
