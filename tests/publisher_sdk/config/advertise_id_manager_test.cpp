/*
 * Checks the component that reads the platform's advertising identifier: first how its shared
 * instance is found, then what its task yields. The platform side is a simulated client fetched
 * from the fixture's world, and a test sets that client's answer or failure before it asks. The
 * task is already finished when the call returns, so no frame is stepped in between.
 */
#include "publisher_sdk/config/advertise_id_manager.h"

#include "engine/sdk/advertising_id_client.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::SDK::AdvertiseIdManager;
using testing_support::WorldFixture;

class AdvertiseIdManagerTest : public WorldFixture {};

TEST_F(AdvertiseIdManagerTest, InstanceIsFoundInTheLoadedScenesAndKept) {
    EXPECT_EQ(AdvertiseIdManager::Instance(), nullptr);
    auto* manager = Spawn<AdvertiseIdManager>("Plugin");

    EXPECT_EQ(AdvertiseIdManager::Instance(), manager);
    // Spawned after the first component was already returned, so a lookup that let the newest one
    // win would fail here.
    Spawn<AdvertiseIdManager>("Another");
    EXPECT_EQ(AdvertiseIdManager::Instance(), manager);
}

TEST_F(AdvertiseIdManagerTest, IdIsReturnedWhateverTheTrackingFlagAndLoggedWithIt) {
    struct Case {
        const char* why;
        std::optional<engine::AdvertisingIdInfo> info;
        std::optional<std::string> id;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"tracking allowed",
         engine::AdvertisingIdInfo{"id-1", false},
         "id-1",
         {"Advertising ID: id-1", "Limit Ad Tracking Enabled: False"}},
        {"tracking limited",
         engine::AdvertisingIdInfo{"id-2", true},
         "id-2",
         {"Advertising ID: id-2", "Limit Ad Tracking Enabled: True"}},
        {"no info object", std::nullopt, std::nullopt, {}},
    };
    auto* manager = Spawn<AdvertiseIdManager>("Plugin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        world().System<engine::AdvertisingIdClient>().SetInfo(c.info);
        // The cases share one log, so it is emptied for each; the case without an info object
        // expects an empty list, meaning that nothing is logged.
        log().Clear();

        const auto task = manager->GetAdvertisingIdForAndroid();

        ASSERT_TRUE(task.IsCompletedSuccessfully());  // the platform answers at once
        EXPECT_EQ(task.Result(), c.id);
        EXPECT_EQ(log().Messages(), c.lines);
    }
}

TEST_F(AdvertiseIdManagerTest, PlatformFailureEndsTheTaskWithItsError) {
    auto* manager = Spawn<AdvertiseIdManager>("Plugin");
    world().System<engine::AdvertisingIdClient>().SetFailure("service missing");

    const auto task = manager->GetAdvertisingIdForAndroid();

    // A platform error is carried by the task and not thrown by the call.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(Orvex::SDK::ErrorText(task.Exception()), "service missing");
}

}  // namespace
