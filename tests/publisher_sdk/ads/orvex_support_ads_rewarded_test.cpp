/*
 * Plays rewarded video calls through on a virtual clock, from the report of the position to the
 * backend's confirmation. A call first sends the position, then shows the video, and after the
 * reward event polls the backend up to five times; a confirmed poll is followed by a reload of the
 * user record. The tests script the server and the video, then compare the requests, their times
 * and the log. Times are measured from the first reward event, which the fixture records itself.
 */
#include "engine/sdk/simulated_mediation_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AdShowScript;
using engine::MediationEvent;
using Orvex::SDK::OrvexSupport;
using Orvex::SDK::Ads::OrvexResutlAds;
using Orvex::SDK::Ads::OrvexSupportAds;
using Orvex::SDK::Ads::RewardAdsPosition;
using testing_support::HttpRequestRecord;

constexpr const char* kReward = "/api/v1/user/reward";
constexpr const char* kTypeAds = "/api/v1/user/type-ads";
// Logged once for each unconfirmed poll: twice when the third poll confirms, five times when none
// does.
constexpr const char* kRetry = "không có phần thưởng, đang thử lại";
// A poll leaves on the first frame at or after its wait; frames are a float 1/60 s.
constexpr double kFrameTolerance = 1.0 / 60.0 + 1e-3;

class RewardedVideoTest : public sdk_testing::WithVirtualClock<sdk_testing::AdsFixture> {
protected:
    RewardedVideoTest() {
        // Listens to the network directly, so it also records the duplicate and late rewards that
        // the call under test ignores.
        mediation.RewardedVideoRewarded.Add([this] { rewardTimes.push_back(world().GetClock().realTime); });
    }

    // Logs in, so the networks start, and lets the reload poll load the first video.
    void StartWithAVideo() {
        StartAds();
        // The reload poll makes its first test about 5 s after the start, so 6 s leaves a second
        // to spare.
        ASSERT_TRUE(StepVirtualUntil([] { return OrvexSupportAds::IsRewardedVideoAvailable(); }, 6.0));
    }
    std::vector<HttpRequestRecord> SentTo(const std::string& path) const {
        // Works on a copy of the sent requests and keeps their order, so front() and back() are
        // the earliest and latest to that path.
        std::vector<HttpRequestRecord> requests = Sent();
        std::erase_if(requests, [&](const HttpRequestRecord& request) { return request.path != path; });
        return requests;
    }
    // Seconds from the first reward event to each poll of the backend, on the server's clock.
    std::vector<double> PollDelays() const {
        std::vector<double> delays;
        // Without a reward there is no zero point. The empty list then fails the size check of any
        // test that expects polls.
        if (rewardTimes.empty()) return delays;
        // Requests are stamped with the server's clock and rewards with the world's, so the reward
        // time is converted before subtracting.
        for (const HttpRequestRecord& poll : SentTo(kReward))
            delays.push_back(poll.time - ServerTimeAt(rewardTimes.front()));
        return delays;
    }
    void ExpectPollsAfter(const std::vector<double>& expected) const {
        const std::vector<double> delays = PollDelays();
        // Stops here on a different count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(delays.size(), expected.size());
        // The tolerance is about 0.0177 s, so a poll expected at 7.0 s passes from roughly 6.982
        // to 7.018 s.
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], kFrameTolerance) << i;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const HttpRequestRecord& request : Sent()) paths.push_back(request.method + " " + request.path);
        return paths;
    }

    std::vector<double> rewardTimes;  // the world's real time at each reward event
};

TEST_F(RewardedVideoTest, ReportsThePositionThenPollsUntilTheBackendConfirmsAndReloadsTheRecordFirst) {
    server.SetConfirmAtPoll(3);
    StartWithAVideo();
    // The login has already sent requests; only those after this index belong to the call.
    const size_t sentBefore = Sent().size();
    engine::Task<OrvexResutlAds> rewardedCall;
    // Starts as true, so the final check also fails if the reload never happens.
    bool completedAtReload = true;
    // Captures the task by reference: it is assigned below, and the callback reads its state at
    // the moment of the reload.
    OrvexSupport::GetUser()->onReLoadUser.Add([&] { completedAtReload = rewardedCall.IsCompleted(); });

    rewardedCall = OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop);
    EXPECT_TRUE(mediation.Calls("ShowRewardedVideo").empty());  // not before the report is answered
    const OrvexResutlAds result = AwaitVirtual(rewardedCall);

    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(result.ToString(), "AdResult { isSuccess = True, rewards = [null] }");
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(
        std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(sentBefore), paths.end()),
        (std::vector<std::string>{"PUT /api/v1/user/type-ads", "GET /api/v1/user/reward", "GET /api/v1/user/reward",
                                  "GET /api/v1/user/reward", "GET /api/v1/user/info"}));
    // Shop is reported as 1; the next test shows Normal as 0.
    EXPECT_EQ(SentTo(kTypeAds).front().body, "{\n  \"typeAds\": 1\n}");
    EXPECT_EQ(mediation.Calls("ShowRewardedVideo").size(), 1u);
    // The first wait is 2 s and the later ones 5 s: 2, 2 + 5 = 7, 7 + 5 = 12.
    ExpectPollsAfter({2.0, 7.0, 12.0});
    EXPECT_EQ(log().Count(kRetry), 2);
    EXPECT_FALSE(completedAtReload);
}

TEST_F(RewardedVideoTest, FiveUnconfirmedPollsEndFalseWithoutAReload) {
    StartWithAVideo();

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(SentTo(kTypeAds).front().body, "{\n  \"typeAds\": 0\n}");
    ExpectPollsAfter({2.0, 7.0, 12.0, 17.0, 22.0});
    // The retry line follows the fifth poll too, although no sixth is sent.
    EXPECT_EQ(log().Count(kRetry), 5);
    EXPECT_EQ(Sent().back().path, kReward);  // no reload after the last poll
}

TEST_F(RewardedVideoTest, NoVideoEndsFalseAfterTheReportWithoutShowingOrPolling) {
    StartAds();  // the first video loads only with the reload poll, 5 s later

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(log().Count("không có video"), 1);
    // The report goes out before the check for a video, so it is sent even though nothing can be
    // shown.
    EXPECT_EQ(SentTo(kTypeAds).size(), 1u);
    EXPECT_TRUE(SentTo(kReward).empty());
    EXPECT_TRUE(mediation.Calls("ShowRewardedVideo").empty());
}

TEST_F(RewardedVideoTest, FailedReportEndsFalseWithoutAShow) {
    StartWithAVideo();
    server.FailRoute("PUT", kTypeAds, 500);
    log().Clear();

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_TRUE(mediation.Calls("ShowRewardedVideo").empty());
    EXPECT_TRUE(SentTo(kReward).empty());
    // The HTTP error is the only line; the call adds none of its own when the report fails.
    EXPECT_EQ(log().Messages(),
              (std::vector<std::string>{"Error: HTTP/1.1 500 Internal Server Error" + Address(kTypeAds)}));
}

TEST_F(RewardedVideoTest, ReportReplyIsNeverReadSoTheVideoShowsWhateverItSays) {
    server.SetConfirmAtPoll(1);
    StartWithAVideo();
    // The same kind of reply to a poll ends the call, as a later test shows; here only the
    // request's success counts.
    server.AnswerNonJson("PUT", kTypeAds);

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_TRUE(result.isSuccess);
    ExpectPollsAfter({2.0});
}

TEST_F(RewardedVideoTest, FakeBackendConfirmsTheFirstPoll) {
    // Set before the login, so that the login is faked as well and the list of sent requests stays
    // empty throughout.
    config->isFakeServer = true;
    StartWithAVideo();

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(log().Count(kRetry), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RewardedVideoTest, FailedShowEndsFalse) {
    StartWithAVideo();
    mediation.QueueRewardedVideoShow(AdShowScript::RewardedVideoShowFailed());

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(log().Count("RewardedVideoOnAdShowFailedEvent"), 1);
    // Polling starts from a reward event, and a failed show brings none.
    EXPECT_TRUE(SentTo(kReward).empty());
}

TEST_F(RewardedVideoTest, VideoClosedWithoutARewardEndsFalseAfterTheGrace) {
    StartWithAVideo();
    mediation.QueueRewardedVideoShow(AdShowScript::RewardedVideoClosedWithoutReward(1.0));
    // A negative time stands for "not closed yet", as the clock's times are never below zero.
    double closedAt = -1.0;
    mediation.RewardedVideoClosed.Add([&] { closedAt = world().GetClock().realTime; });

    const auto call = OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal);
    ASSERT_TRUE(StepVirtualUntil([&] { return closedAt >= 0.0; }, 5.0));
    // The close alone does not end the call, since a reward may still follow it.
    EXPECT_FALSE(call.IsCompleted());
    ASSERT_TRUE(StepVirtualUntil([&] { return call.IsCompleted(); }, 5.0));

    EXPECT_FALSE(call.Result().isSuccess);
    // The grace runs from the close event, and the call ends on the first frame at or after its
    // end.
    EXPECT_NEAR(world().GetClock().realTime - closedAt, OrvexSupportAds::kRewardAfterCloseGraceSeconds,
                kFrameTolerance);
    EXPECT_TRUE(SentTo(kReward).empty());
}

TEST_F(RewardedVideoTest, RewardShortlyAfterTheCloseIsStillConfirmed) {
    server.SetConfirmAtPoll(1);
    StartWithAVideo();
    mediation.QueueRewardedVideoShow(AdShowScript::RewardedVideoRewardAfterClose(1.0, 1.5));

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_TRUE(result.isSuccess);
    // The 2 s wait counts from the late reward, not from the close before it.
    ExpectPollsAfter({2.0});
}

TEST_F(RewardedVideoTest, RewardAfterTheCallEndedIsLoggedAndIgnored) {
    server.SetConfirmAtPoll(1);
    StartWithAVideo();
    mediation.QueueRewardedVideoShow(AdShowScript::RewardedVideoRewardAfterClose(1.0, 3.0));

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));
    // Longer than the 22 s a full polling loop takes, so an empty list of polls shows that none
    // was started.
    StepVirtualSeconds(30.0);

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(rewardTimes.size(), 1u);
    EXPECT_EQ(log().Count("A reward event came after its rewarded call had completed; it was ignored"), 1);
    EXPECT_TRUE(SentTo(kReward).empty());
}

TEST_F(RewardedVideoTest, DuplicateRewardEventsStartOnePollingLoop) {
    StartWithAVideo();
    // Both rewards come before the close, 0.1 s apart, while the call is still open.
    mediation.QueueRewardedVideoShow({{{MediationEvent::RewardedVideoOpened, 0.0},
                                       {MediationEvent::RewardedVideoRewarded, 0.5},
                                       {MediationEvent::RewardedVideoRewarded, 0.6},
                                       {MediationEvent::RewardedVideoClosed, 1.0}}});

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));
    // A second loop would poll last at about 22.1 s after the first reward, just after the call
    // had ended; these extra seconds would catch it.
    StepVirtualSeconds(5.0);

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(rewardTimes.size(), 2u);
    ExpectPollsAfter({2.0, 7.0, 12.0, 17.0, 22.0});
    EXPECT_EQ(log().Count("A second reward event for the same rewarded video was ignored"), 1);
}

TEST_F(RewardedVideoTest, ErrorInsideTheConfirmationIsLoggedAndEndsFalse) {
    StartWithAVideo();
    server.AnswerNonJson("GET", kReward);

    const OrvexResutlAds result = AwaitVirtual(OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(log().Count("The reply is not JSON"), 1);
    // One request only: the error ends the loop at once instead of counting as an unconfirmed poll
    // to be retried.
    EXPECT_EQ(SentTo(kReward).size(), 1u);
}

TEST_F(RewardedVideoTest, SecondCallWhileOneIsOutstandingEndsFalseAtOnceAndLeavesTheFirst) {
    server.SetConfirmAtPoll(1);
    StartWithAVideo();

    const auto first = OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Normal);
    // No frame has passed, so the first call is still at its report and no video is on screen; the
    // second is refused all the same.
    const auto second = OrvexSupport::ShowVideoRewardAsync(RewardAdsPosition::Shop);

    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result().isSuccess);
    EXPECT_EQ(log().Count("A rewarded video is already being shown; this call ends without one"), 1);
    EXPECT_TRUE(AwaitVirtual(first).isSuccess);
    // The refused call reports no position either.
    EXPECT_EQ(SentTo(kTypeAds).size(), 1u);
    EXPECT_EQ(mediation.Calls("ShowRewardedVideo").size(), 1u);
}

}  // namespace
