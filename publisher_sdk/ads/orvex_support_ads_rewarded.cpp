// The rewarded-video flow of OrvexSupportAds: the position reported to the backend, the show, and
// the backend's confirmation of the reward.
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/sdk/mediation_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_constants.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_result_request.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>

namespace Orvex::SDK::Ads {
namespace {

// Seconds of real time before each poll of the backend, counted from the reward event.
constexpr std::array<float, 5> kConfirmationWaits = {2.0f, 5.0f, 5.0f, 5.0f, 5.0f};

// One rewarded call, shared by the actions it leaves in the relay slots and by its timers.
struct RewardedCall {
    engine::TaskCompletionSource<OrvexResutlAds> done;
    bool rewarded = false;  // a reward event came: the confirmation alone completes the call

    bool IsDone() const { return done.IsCompleted(); }
    void Complete(OrvexResutlAds result) { done.TrySetResult(std::move(result)); }
};

// The call in progress, if any: a second call is refused while it is.
std::shared_ptr<RewardedCall>& CurrentCall() {
    static std::shared_ptr<RewardedCall> call;
    static const engine::StaticReset reset([] { call.reset(); });
    return call;
}

engine::Task<void> ConfirmReward(std::shared_ptr<RewardedCall> call) {
    OrvexResutlAds result;
    bool failed = false;
    try {
        const std::array<float, 5> waits = kConfirmationWaits;
        for (const float wait : waits) {
            co_await engine::RealSeconds(wait);
            const WebRequest poll =
                co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::Reward), "GET", "");
            if (poll.result == WebRequest::kSuccess &&
                OrvexResultRequest::Parse(ParseReplyObject(poll.text)).isSuccess) {
                result.isSuccess = true;
                co_await OrvexSupport::RefreshUserAsync();
                break;
            }
            engine::Log::Info("không có phần thưởng, đang thử lại");
        }
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
        failed = true;
    }
    call->Complete(failed ? OrvexResutlAds{} : result);
}

engine::Task<void> CompleteUnlessRewarded(std::shared_ptr<RewardedCall> call) {
    co_await engine::RealSeconds(OrvexSupportAds::kRewardAfterCloseGraceSeconds);
    if (call->rewarded || call->IsDone()) co_return;
    engine::Log::Info("The rewarded video was closed without a reward");
    call->Complete({});
}

void OnRewarded(const std::shared_ptr<RewardedCall>& call) {
    if (call->IsDone()) {
        engine::Log::Warning("A reward event came after its rewarded call had completed; it was ignored");
        return;
    }
    if (call->rewarded) {
        engine::Log::Warning("A second reward event for the same rewarded video was ignored");
        return;
    }
    call->rewarded = true;
    ConfirmReward(call).Forget();
}

// A video closed before its reward event: the network may still report the reward a moment later.
void OnClosed(const std::shared_ptr<RewardedCall>& call) {
    if (call->rewarded || call->IsDone()) return;
    CompleteUnlessRewarded(call).Forget();
}

void OnShowFailed(const std::shared_ptr<RewardedCall>& call) {
    if (!call->rewarded) call->Complete({});
}

}  // namespace

engine::Task<OrvexResutlAds> OrvexSupportAds::ShowRewardAdsAsync(RewardAdsPosition position) {
    if (const std::shared_ptr<RewardedCall>& current = CurrentCall(); current && !current->IsDone()) {
        engine::Log::Warning("A rewarded video is already being shown; this call ends without one");
        co_return OrvexResutlAds{};
    }
    auto call = std::make_shared<RewardedCall>();
    CurrentCall() = call;
    const engine::Task<OrvexResutlAds> completion = call->done.GetTask();
    try {
        nlohmann::ordered_json body;
        body["typeAds"] = static_cast<int32_t>(position);
        const WebRequest report = co_await OrvexHttpSupport::SendRequest(std::string(OrvexConstants::Http::typeAds),
                                                                         "PUT", ToRequestBody(body));
        if (report.result != WebRequest::kSuccess) {
            call->Complete({});
        } else {
            rewardedVideoOnAdRewardedEvent = [call] { OnRewarded(call); };
            rewardedVideoOnAdShowFailedEvent = [call] { OnShowFailed(call); };
            rewardedVideoOnAdClosedEvent = [call] { OnClosed(call); };
            ShowRewardAds();
        }
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
        call->Complete({});
    }
    // Only the slots and the confirmation may keep the call from here: this frame, waiting on the
    // call's completion, must not keep it too, or an unfinished call would never be freed.
    call.reset();
    co_return co_await completion;
}

void OrvexSupportAds::ShowRewardAds() {
    if (IsRewardedVideoAvailable()) {
        engine::IMediationNetwork::Current().ShowRewardedVideo();
        return;
    }
    InvokeSlot(rewardedVideoOnAdShowFailedEvent);
    engine::Log::Info("không có video");
}

void OrvexSupportAds::EditorDelayAds() { StartRoutine(DelayAds()); }

engine::Routine OrvexSupportAds::DelayAds() {
    co_await engine::NextFrame{};
    InvokeSlot(rewardedVideoOnAdRewardedEvent);
}

}  // namespace Orvex::SDK::Ads
