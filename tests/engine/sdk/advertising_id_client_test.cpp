/*
 * Drives one AdvertisingIdClient through its default, a configured answer, a failure and an empty
 * answer, setting each on the world's instance and reading it back through the static call.
 */
#include "engine/sdk/advertising_id_client.h"

#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::AdvertisingIdClient;
using engine::AdvertisingIdInfo;
using testing_support::WorldFixture;

class AdvertisingIdClientTest : public WorldFixture {};

TEST_F(AdvertisingIdClientTest, AnswersAsConfiguredAndCountsTheCalls) {
    auto& client = world().System<AdvertisingIdClient>();
    const auto byDefault = AdvertisingIdClient::GetAdvertisingIdInfo();
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->id, AdvertisingIdClient::kDefaultId);
    EXPECT_FALSE(byDefault->isLimitAdTrackingEnabled);

    client.SetInfo(AdvertisingIdInfo{"limited", true});
    EXPECT_TRUE(AdvertisingIdClient::GetAdvertisingIdInfo()->isLimitAdTrackingEnabled);

    client.SetFailure("service missing");
    EXPECT_THROW(AdvertisingIdClient::GetAdvertisingIdInfo(), std::runtime_error);

    // Setting an info, even an empty one, ends the failure above: the call returns again instead
    // of throwing.
    client.SetInfo(std::nullopt);
    EXPECT_EQ(AdvertisingIdClient::GetAdvertisingIdInfo(), std::nullopt);
    // The throwing call counts too: default, limited, failed and empty make four.
    EXPECT_EQ(client.CallCount(), 4);
}

}  // namespace
