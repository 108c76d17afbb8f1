/*
 * Checks that a Singleton type is built once, on first use, and built anew after the static state
 * is reset.
 */
#include "framework/core/singleton.h"

#include "tests/support/world_fixture.h"

namespace {

using testing_support::WorldFixture;

int g_constructed = 0;

class Settings : public Mosskit::Singleton<Settings> {
public:
    Settings() { ++g_constructed; }
    int value = 0;
};

class SingletonTest : public WorldFixture {};

TEST_F(SingletonTest, CreatesOneInstanceOnFirstUse) {
    // The counter is global and outlives a test, so it is set to zero before counting.
    g_constructed = 0;
    Settings* settings = Settings::I();
    ASSERT_NE(settings, nullptr);
    settings->value = 7;
    EXPECT_EQ(Settings::I(), settings);
    EXPECT_EQ(Settings::I()->value, 7);
    EXPECT_EQ(g_constructed, 1);
}

TEST_F(SingletonTest, StaticResetGivesAFreshInstance) {
    Settings::I()->value = 7;
    engine::StaticState::ResetAll();
    // The 7 went with the old instance; the new one has its default value.
    EXPECT_EQ(Settings::I()->value, 0);
}

}  // namespace
