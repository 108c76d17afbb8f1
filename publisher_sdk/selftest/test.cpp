/*
 * Drives single SDK operations from the buttons of a manual test screen. Start asks the guard,
 * clears the stored state and sets _ready, which opens the buttons. Buttons that wait on the SDK
 * go through Run, which checks _ready and starts their routine; the others check the flag
 * themselves. A rewarded video leaves its result in adResutl, and ReceivedReward later claims from
 * it, so those two buttons have to be pressed in that order.
 */
#include "publisher_sdk/selftest/test.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/access_token_mask.h"
#include "publisher_sdk/backend/fake_fixture_records.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "publisher_sdk/selftest/self_test_guard.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Orvex::SDK {

using Ads::OrvexBannerPosition;
using Ads::OrvexResutlAds;
using Ads::OrvexSupportAds;
using Ads::RewardAdsPosition;

void Test::Awake() {
    // The slots outlive this screen: they write through a handle that reads null once it is gone.
    const engine::Ref<Test> self(this);
    OrvexSupportAds::TapJopyOnConnectSuccess = [self] {
        if (self) self->Show("OnConnectSuccess");
    };
    OrvexSupportAds::TapJopyOnRequestSuccess = [self] {
        if (self) self->Show("OnRequestSuccess");
    };
}

void Test::Start() {
    if (!SelfTestGuard::MayRun("Test", allowRemoteBackend)) return;
    SelfTestGuard::ClearDeviceState();
    // Set last, so a button pressed before the stored state has been cleared does nothing.
    _ready = true;
}

// The button has already built its routine when the flag is checked. A refused routine is dropped
// without reaching StartRoutine, and the caller gets an empty handle.
engine::RoutineHandle Test::Run(engine::Routine routine) {
    if (!_ready) return {};
    return StartRoutine(std::move(routine));
}

void Test::Show(const std::string& value) {
    // Without a label the value is dropped silently.
    if (engine::Label* label = text.Get()) label->text = value;
}

engine::RoutineHandle Test::Login() { return Run(LoginRoutine()); }

engine::Routine Test::LoginRoutine() {
    const OrvexResultRequest result = co_await OrvexLoginSupport::LoginAsync();
    // The two texts are Vietnamese for "login succeeded" and "login failed".
    engine::Log::Info(result.isSuccess ? "Đăng nhập thành công" : "Đăng nhập thất bại");
}

engine::RoutineHandle Test::ShowISVideo() { return Run(ShowISVideoRoutine()); }

engine::Routine Test::ShowISVideoRoutine() {
    const OrvexResutlAds result = co_await OrvexSupportAds::ShowRewardAdsAsync(RewardAdsPosition::Normal);
    if (result.isSuccess) {
        Show(result.ToString());
        // Stored on success only, so a failed video leaves the earlier result, and its reward,
        // available to ReceivedReward.
        adResutl = result;
    } else {
        engine::Log::Info("Không có phần thưởng");
    }
}

engine::RoutineHandle Test::ShowTapjoyVideo() { return Run(ShowTapjoyVideoRoutine()); }

engine::Routine Test::ShowTapjoyVideoRoutine() {
    const bool shown = co_await OrvexSupportAds::TapjoyShowOfferWallAsync();
    engine::Log::Info(shown ? "Show TaqJoy Success" : "Show TaqJoy Fail");
}

void Test::ShowUser() {
    if (!_ready) return;
    if (const OrvexUser* user = OrvexLoginSupport::User()) {
        Show(user->ToString());
    } else {
        engine::Log::Info("No user");
    }
}

engine::RoutineHandle Test::ReceivedReward() { return Run(ReceivedRewardRoutine()); }

engine::Routine Test::ReceivedRewardRoutine() {
    // With no successful video yet, or one without a reward, the routine ends without a message.
    if (!adResutl || !adResutl->reward) co_return;
    // The claim works on a copy that lives as long as the claim does: this routine, and the screen,
    // may be gone before it completes.
    const auto reward = std::make_shared<OrvexReward>(*adResutl->reward);
    const engine::Task<std::optional<OrvexResultRequest>> claim = reward->ReceivedAsync();
    // The empty callback is there for its capture: the task holds it, and with it the reward,
    // until the claim completes.
    claim.OnCompleted([reward] {});
    const std::optional<OrvexResultRequest> result = co_await claim;
    // Copies back whatever the claim changed in the reward, whether it succeeded or not, so the
    // next press starts from that state.
    adResutl->reward = *reward;
    // A reply with no result counts as a failed claim.
    const char* line = result && result->isSuccess ? "Nhận thưởng thành công!" : "Nhận thưởng thất bại!";
    engine::Log::Info(line);
    Show(line);
}

void Test::GetData() {
    if (!_ready) return;
    const OrvexUser* user = OrvexLoginSupport::User();
    if (user == nullptr || user->GetData().empty()) return;
    DataManager data;
    // This button runs outside a routine, so the exception goes straight to whoever called
    // GetData.
    if (!FromJson(user->GetData(), data)) throw std::runtime_error("Test: the game data is not a JSON object");
    Show(data.ToString());
}

engine::RoutineHandle Test::SetData() { return Run(SetDataRoutine()); }

engine::Routine Test::SetDataRoutine() {
    OrvexUser* user = OrvexLoginSupport::User();
    if (user == nullptr) throw std::runtime_error("Test: there is no player record");
    // 100000000000 is beyond the 32-bit maximum of 2147483647, and braces reject a narrowing
    // constant at compile time, so the second member has to be of a wider type.
    const DataManager data{"abc", 100000000000, 5000, 10};
    const OrvexResultRequest result = co_await user->SaveDataAsync(ToJson(data));
    if (!result.isSuccess) co_return;
    Show("Save Data Success");
    engine::Log::Info("Save Data Success");
}

engine::RoutineHandle Test::GetAdsId() { return Run(GetAdsIdRoutine()); }

engine::Routine Test::GetAdsIdRoutine() {
    AdvertiseIdManager* manager = AdvertiseIdManager::Instance();
    if (manager == nullptr) throw std::runtime_error("Test: no AdvertiseIdManager is in a loaded scene");
    const std::optional<std::string> id = co_await manager->GetAdvertisingIdForAndroid();
    // A missing id is shown as an empty text.
    Show(id.value_or(""));
}

void Test::ShowToken() {
    if (!_ready) return;
    if (OrvexHttpSupport::Token().empty()) {
        Show("");
        return;
    }
    Show(std::string(kAccessTokenMask));
    engine::Log::Info(std::string(kAccessTokenMask));
}

void Test::ShowBanner() {
    // Uses the facade because it chooses between loading and showing: the first press loads a
    // banner at TOP, and a press after that banner has loaded shows it, for instance after
    // HideBanner.
    if (_ready) OrvexSupport::ShowBanner(OrvexBannerPosition::TOP);
}

engine::RoutineHandle Test::ShowInterstitial() { return Run(ShowInterstitialRoutine()); }

engine::Routine Test::ShowInterstitialRoutine() {
    const bool shown = co_await OrvexSupportAds::ShowInterstitialAdAync();
    engine::Log::Info(shown ? "ShowInterstitial success" : "ShowInterstitial fail");
}

void Test::HideBanner() {
    if (_ready) OrvexSupportAds::HideBannerAd();
}

}  // namespace Orvex::SDK
