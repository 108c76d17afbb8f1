/*
 * Points the SDK's settings at the local server and adds its components to a plugin object, so
 * that LogIn can run the asynchronous login frame by frame and hand back the resulting record.
 */
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/config/advertise_id_manager.h"

namespace sdk_testing {

SdkFixture::SdkFixture() {
    config->domain = server.BaseUrl();
    config->probeAddress = server.ProbeUrl();
    engine::Resources::RegisterAsset<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName, config);
    engine::GameObject* plugin = engine::GameObject::Create("OrvexPlugin");
    http = plugin->AddComponent<Orvex::SDK::OrvexHttpSupport>();
    plugin->AddComponent<Orvex::SDK::AdvertiseIdManager>();
}

Orvex::SDK::OrvexUser& SdkFixture::LogIn() {
    const Orvex::SDK::OrvexResultRequest result = Await(Orvex::SDK::OrvexLoginSupport::LoginAsync());
    EXPECT_TRUE(result.isSuccess) << result.ToString();
    Orvex::SDK::OrvexUser* user = Orvex::SDK::OrvexLoginSupport::User();
    // EXPECT_TRUE above only records a failure and carries on, so a null record must throw here
    // before the dereference.
    if (user == nullptr) throw std::runtime_error("the login made no player record");
    return *user;
}

}  // namespace sdk_testing
