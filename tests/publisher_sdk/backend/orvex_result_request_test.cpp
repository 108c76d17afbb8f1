#include "publisher_sdk/backend/orvex_result_request.h"

#include "publisher_sdk/backend/backend_address.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::WebRequest;
using Json = nlohmann::ordered_json;

TEST(OrvexResultRequestTest, ParseReadsTheEnvelope) {
    struct Case {
        const char* reply;
        const char* text;
    };
    const Case cases[] = {
        {R"({"isSuccess":true,"success":{"code":"OK","message":"Fine"}})",
         "ResultRequest { isSuccess = True, code = OK, message = Fine, coin = -1, exp = -1 }"},
        {R"({"success":{"code":"X"}})",
         "ResultRequest { isSuccess = False, code = X, message = , coin = -1, exp = -1 }"},
        {R"({"isSuccess":"yes"})", "ResultRequest { isSuccess = False, code = , message = , coin = -1, exp = -1 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(OrvexResultRequest::Parse(Json::parse(c.reply)).ToString(), c.text);
    }
    const OrvexResultRequest missing = OrvexResultRequest::Parse(Json::parse(R"({"isSuccess":true})"));
    EXPECT_EQ(missing.code, std::nullopt);
    EXPECT_EQ(missing.message, std::nullopt);
}

TEST(OrvexResultRequestTest, SharedMappingOfRequestOutcomes) {
    const auto failed = OrvexResultRequest::FromWebRequest({WebRequest::kProtocolError, "", "HTTP/1.1 500"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, "HTTP/1.1 500");
    EXPECT_EQ(failed->message, "HTTP/1.1 500");
    EXPECT_EQ(OrvexResultRequest::FromWebRequest({WebRequest::kDataProcessingError, "", ""}), std::nullopt);
    EXPECT_TRUE(OrvexResultRequest::FromWebRequest({WebRequest::kSuccess, R"({"isSuccess":true})", ""})->isSuccess);
    for (const char* body : {"", "<html>", "[1]"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(OrvexResultRequest::FromWebRequest({WebRequest::kSuccess, body, ""}), std::runtime_error);
    }
}

TEST(BackendAddressTest, OnlyHttpsOrLoopbackHttpWithoutCredentials) {
    struct Case {
        const char* address;
        const char* reason;  // empty: allowed
    };
    const Case cases[] = {
        {"https://api.example.com", ""},
        {"https://api.example.com:8443/v2", ""},
        {"http://127.0.0.1:4000", ""},
        {"http://localhost", ""},
        {"http://[::1]:80", ""},
        {"HTTPS://API.EXAMPLE.COM", ""},
        {"http://api.example.com", "plain http is allowed only to a loopback address"},
        {"http://127.0.0.1.evil.example", "plain http is allowed only to a loopback address"},
        {"https://user:pass@api.example.com", "the address carries a user name or password"},
        {"http://user@127.0.0.1", "the address carries a user name or password"},
        {"ftp://api.example.com", "the address is neither https nor http"},
        {"api.example.com", "the address is neither https nor http"},
        {"https://", "the address has no host"},
        {"https://api.example.com:x", "the address has a malformed port"},
        {"https://api.example.com/a b", "the address holds a space, a control or a non-ASCII character"},
        {"", "the address is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string reason;
        EXPECT_EQ(Orvex::SDK::IsAllowedAddress(c.address, reason), std::string(c.reason).empty());
        EXPECT_EQ(reason, c.reason);
    }
}

TEST(BackendAddressTest, LoopbackAddressesAreTheLocalHostsOnly) {
    struct Case {
        const char* address;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:4000", true},
        {"https://LOCALHOST/api", true},
        {"http://[::1]", true},
        {"https://api.example.com", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://user@127.0.0.1", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(Orvex::SDK::IsLoopbackAddress(c.address), c.loopback);
    }
}

}  // namespace
