#include "publisher_sdk/backend/access_token_mask.h"

#include <gtest/gtest.h>

namespace {

using Orvex::SDK::MaskAccessTokens;

TEST(AccessTokenMaskTest, MaskReplacesEveryStringAccessToken) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {R"({"accessToken":"abc"})", R"({"accessToken":"***"})"},
        {R"({"data":{"accessToken" : "a.b.c"},"x":{"accessToken":"d"}})",
         R"({"data":{"accessToken" : "***"},"x":{"accessToken":"***"}})"},
        {"{\n  \"accessToken\": \"a\\\"b\"\n}", "{\n  \"accessToken\": \"***\"\n}"},
        {R"({"accessToken":null,"k":"accessToken"})", R"({"accessToken":null,"k":"accessToken"})"},
        {R"({"accessToken":"unterminated)", R"({"accessToken":"***")"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MaskAccessTokens(c.text), c.masked);
    }
}

TEST(AccessTokenMaskTest, MemberNamesAreReadAsTheJsonReaderDecodesThemAndTheRestKeepsItsPrintedForm) {
    struct Case {
        const char* why;
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"an escaped letter in the name", R"({"access\u0054oken":"abc"})", R"({"access\u0054oken":"***"})"},
        {"every letter escaped", R"({"\u0061\u0063\u0063\u0065\u0073\u0073\u0054\u006f\u006b\u0065\u006e":"abc"})",
         R"({"\u0061\u0063\u0063\u0065\u0073\u0073\u0054\u006f\u006b\u0065\u006e":"***"})"},
        {"escapes, numbers and spacing elsewhere stay",
         "{ \"a\" : \"caf\\u00e9\\/\", \"accessToken\":\"t\", \"n\": 1.50e0 }",
         "{ \"a\" : \"caf\\u00e9\\/\", \"accessToken\":\"***\", \"n\": 1.50e0 }"},
        {"a repeated member", R"({"accessToken":"a","accessToken":"b"})",
         R"({"accessToken":"***","accessToken":"***"})"},
        {"inside an array", R"([{"accessToken":"t"},"accessToken",["accessToken"]])",
         R"([{"accessToken":"***"},"accessToken",["accessToken"]])"},
        {"another name or a value that is not a string", R"({"accessTokens":"t","accessToken":{"accessToken":"u"}})",
         R"({"accessTokens":"t","accessToken":{"accessToken":"***"}})"},
        {"a name that only reads like one", R"({"access\"Token":"t","k":"x\"accessToken\":\"t"})",
         R"({"access\"Token":"t","k":"x\"accessToken\":\"t"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MaskAccessTokens(c.text), c.masked);
    }
}

}  // namespace
