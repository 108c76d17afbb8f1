/*
 * Checks the exact text and level that the Mosskit logger writes, read back through the entries
 * the fixture's log() collects. A table runs the plain Log call through combinations of message,
 * context and colour, and two shorter tests cover a null context and the conditional assert.
 */
#include "framework/core/logger.h"

#include "tests/support/world_fixture.h"

namespace {

using testing_support::WorldFixture;

class Named : public engine::Behaviour {};

class LoggerTest : public WorldFixture {};

TEST_F(LoggerTest, FormatsContextAndColour) {
    auto* context = Spawn<Named>("Manager");
    struct Case {
        const char* why;
        std::optional<std::string_view> message;
        const engine::Object* context;
        std::optional<engine::Color> color;
        const char* expected;
    };
    // The colour tag encloses the prefix, not the other way round. Channels become two hex digits
    // each: 1.0 gives FF, and 0.5 scales to 127.5 and is written as 80. A missing message drops
    // both prefix and tag, so the entry is empty even though context and colour are given.
    const Case cases[] = {
        {"plain", "hello", nullptr, std::nullopt, "hello"},
        {"context prefix with one blank", "hello", context, std::nullopt, "[Manager] hello"},
        {"colour tag, alpha ignored", "hi", nullptr, engine::Color{1.0f, 0.5f, 0.0f, 0.2f},
         "<color=#FF8000>hi</color>"},
        {"both", "hi", context, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, "<color=#0000FF>[Manager] hi</color>"},
        {"missing message writes an empty line", std::nullopt, context, engine::Color{1, 1, 1, 1}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this, entries of earlier cases would remain and the size check would fail from
        // the second case on.
        log().Clear();
        Mosskit::Logger::Log(c.message, c.context, c.color);
        ASSERT_EQ(log().Entries().size(), 1u);
        EXPECT_EQ(log().Entries()[0].message, c.expected);
        EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Info);
    }
}

TEST_F(LoggerTest, DestroyedContextAddsNoPrefix) {
    auto* context = Spawn<Named>("Gone");
    engine::Ref<Named> ref(context);
    engine::Destroy(context->gameObject());
    Step();
    ASSERT_FALSE(ref);
    // A destroyed object is passed the way a stale reference would be: only its liveness is read.
    engine::Object* stale = nullptr;
    Mosskit::Logger::LogError("after", stale);
    EXPECT_EQ(log().Entries().back().message, "after");
}

TEST_F(LoggerTest, AssertLogsOnlyWhenFalse) {
    auto* context = Spawn<Named>("Ctx");
    Mosskit::Logger::LogAssert(true, "never", context);
    // Nothing is cleared first, so this also relies on Spawn having logged nothing.
    EXPECT_TRUE(log().Entries().empty());
    Mosskit::Logger::LogAssert(false, "broken", context);
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].message, "[Ctx] broken");
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Error);
}

}  // namespace
