#include "engine/platform/crypto.h"

#include "engine/platform/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64Test, EncodesAndDecodesStandardPaddedText) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xfb\xff\x00", 3), "+/8A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(engine::Base64Decode(c.text), c.bytes);
    }
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm=v", "Zm9-"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(engine::Base64Decode(bad), std::nullopt);
    }
}

TEST(CryptoTest, HmacSha256MatchesTheStandardVector) {
    // RFC 4231, test case 2.
    const std::string digest = engine::HmacSha256("Jefe", "what do ya want for nothing?");

    EXPECT_EQ(engine::Base64Encode(digest), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST(CryptoTest, SecureRandomBytesAreFreshEachTime) {
    std::string first;
    std::string second;
    ASSERT_TRUE(engine::SecureRandomBytes(32, first));
    ASSERT_TRUE(engine::SecureRandomBytes(32, second));

    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
}

}  // namespace
