#include "framework/core/app_review_manager.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AppReviewManagerTest = testing_support::WorldFixture;

TEST_F(AppReviewManagerTest, RateAndReviewOpensTheStorePageOfThePackageWhateverTheStoreId) {
    auto* review = Spawn<Mosskit::AppReviewManager>("AppReviewManager");
    Step();
    EXPECT_TRUE(world().System<engine::Platform>().OpenedUrls().empty());  // nothing on its own

    review->RateAndReview("123456");
    review->_storeAddress = "https://store.example";
    review->DirectlyOpen();

    EXPECT_EQ(world().System<engine::Platform>().OpenedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.mosskit.corvane",
                                        "https://store.example/store/apps/details?id=com.mosskit.corvane"}));
}

}  // namespace
