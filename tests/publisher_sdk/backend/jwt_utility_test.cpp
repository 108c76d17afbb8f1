#include "publisher_sdk/backend/jwt_utility.h"

#include "engine/platform/date_time.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

namespace {

using Orvex::SDK::JwtUtility;
using testing_support::WorldFixture;
using Json = nlohmann::ordered_json;

class JwtUtilityTest : public WorldFixture {
protected:
    ~JwtUtilityTest() override { engine::SystemClock::ClearFake(); }
    // An unsigned token whose payload is the given JSON text.
    static std::string TokenWith(const std::string& payload) {
        return JwtUtility::Base64UrlEncode(R"({"alg":"none"})") + "." + JwtUtility::Base64UrlEncode(payload) + ".sig";
    }
};

TEST_F(JwtUtilityTest, Base64UrlRoundTripsWithoutPadding) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"\xfb\xff", "-_8"}, {"caf\xc3\xa9!", "Y2Fmw6kh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JwtUtility::Base64UrlEncode(c.bytes), c.text);
    }
    EXPECT_EQ(JwtUtility::Base64UrlDecode("Y2Fmw6kh"), "caf\xc3\xa9!");
    EXPECT_EQ(JwtUtility::Base64UrlDecode("Zm8"), "fo");
    EXPECT_THROW(JwtUtility::Base64UrlDecode("Zm9vY"), std::invalid_argument);
    EXPECT_THROW(JwtUtility::Base64UrlDecode("Zm*v"), std::invalid_argument);
}

TEST_F(JwtUtilityTest, EncodeJwtSignsWithTheCallersSecret) {
    const Json payload = {{"sub", "1234567890"}, {"name", "John Doe"}, {"iat", 1516239022}};

    EXPECT_EQ(JwtUtility::EncodeJwt(payload, "your-256-bit-secret"),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
              "eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ."
              "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c");
}

TEST_F(JwtUtilityTest, TokenExpiresOnlyAfterItsSecond) {
    engine::SystemClock::SetFakeNow(engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    const int64_t now = 1893456000;  // 2030-01-01T00:00:00Z
    struct Case {
        int64_t exp;
        bool expired;
    };
    for (const Case c : {Case{now + 1, false}, Case{now, false}, Case{now - 1, true}}) {
        SCOPED_TRACE(c.exp - now);
        EXPECT_EQ(JwtUtility::IsTokenExpired(TokenWith(R"({"exp":)" + std::to_string(c.exp) + "}")), c.expired);
    }
}

TEST_F(JwtUtilityTest, UnreadableTokensAreErrors) {
    struct Case {
        std::string token;
        const char* error;
        bool logsInvalid;
    };
    const Case cases[] = {
        {"abc", "The token has no payload", true},
        {"a.b.c.d", "The token has no payload", true},
        {TokenWith("not json"), "The token's payload is not JSON", false},
        {TokenWith(R"({"sub":"x"})"), "The token has no exp claim", false},
        {TokenWith(R"({"exp":"soon"})"), "The token's exp claim is not a 64-bit integer", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        log().Clear();
        try {
            JwtUtility::IsTokenExpired(c.token);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(log().Count("Invalid JWT token"), c.logsInvalid ? 1 : 0);
    }
}

TEST_F(JwtUtilityTest, DeviceIdIsMadeOnceAndStored) {
    const std::string id = JwtUtility::GetDeviceId();

    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(engine::PlayerPrefs::GetString("DeviceId"), id);
    EXPECT_EQ(JwtUtility::GetDeviceId(), id);
}

}  // namespace
