/*
 * Exercises the settings object from text or file to the shared instance. Parsing answers a bad
 * document with null and one log line, and the instance lookup gives null until an asset has been
 * registered. Once the lookup has found an asset it keeps it, so the tests register before they
 * expect a result.
 */
#include "publisher_sdk/config/orvex_config.h"

#include "engine/content/resources.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

using Orvex::SDK::OrvexConfig;
using testing_support::TempFolder;
using testing_support::WorldFixture;

class OrvexConfigTest : public WorldFixture {};

TEST_F(OrvexConfigTest, InstanceLoadsTheAssetOnceAndKeepsIt) {
    // An unsuccessful lookup is not remembered: this null comes before the registration, and the
    // next lookup still finds the asset.
    EXPECT_EQ(OrvexConfig::Instance(), nullptr);
    auto first = std::make_shared<OrvexConfig>();
    engine::Resources::RegisterAsset<OrvexConfig>("OrvexConfig", first);

    EXPECT_EQ(OrvexConfig::Instance(), first);
    engine::Resources::RegisterAsset<OrvexConfig>("OrvexConfig", std::make_shared<OrvexConfig>());
    EXPECT_EQ(OrvexConfig::Instance(), first);
}

TEST_F(OrvexConfigTest, SettingsTextIsCheckedMemberByMember) {
    // The game configuration is a string that itself holds JSON, so its quotes are escaped here
    // and it comes out as {"a":1}. The surplus last member does not make the parse fail.
    const auto config = OrvexConfig::FromJson(
        R"({"isDebugMode":true,"isFakeServer":true,"gameConfig":"{\"a\":1}","domain":"https://b","probeAddress":"https://p","x":1})");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isDebugMode);
    EXPECT_TRUE(config->isFakeServer);
    EXPECT_EQ(config->gameConfig, R"({"a":1})");
    EXPECT_EQ(config->domain, "https://b");
    EXPECT_EQ(config->probeAddress, "https://p");

    struct Case {
        const char* text;
        const char* error;
    };
    // The last case is the counterpart of the good text above: an object in place of the string is
    // refused.
    const Case cases[] = {
        {"[]", "OrvexConfig: the settings are not a JSON object"},
        {"{", "OrvexConfig: the settings are not a JSON object"},
        {R"({"isFakeServer":"yes"})", "OrvexConfig: \"isFakeServer\" has the wrong type"},
        {R"({"gameConfig":{}})", "OrvexConfig: \"gameConfig\" has the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        EXPECT_EQ(OrvexConfig::FromJson(c.text), nullptr);
        EXPECT_EQ(log().Count(c.error), 1);
    }
}

TEST_F(OrvexConfigTest, ShippedSettingsFileRegistersTheAsset) {
    ASSERT_TRUE(OrvexConfig::RegisterFromFile(CORVANE_CONTENT_DIR "/config/OrvexConfig.json"));

    const auto config = OrvexConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameConfig, "{}");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(config->domain.rfind("https://", 0), 0u);
    EXPECT_EQ(config->probeAddress.rfind("https://", 0), 0u);
}

TEST_F(OrvexConfigTest, MissingSettingsFileIsLogged) {
    TempFolder folder("orvex-config");

    EXPECT_FALSE(OrvexConfig::RegisterFromFile(folder.Path() / "none.json"));
    EXPECT_EQ(log().CountContaining("OrvexConfig: cannot read"), 1);
    EXPECT_EQ(OrvexConfig::Instance(), nullptr);
}

}  // namespace
