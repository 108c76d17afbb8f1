#include "game/bridge/orvex_sdk_adapter.h"

#include "engine/async/routine.h"
#include "engine/core/log.h"
#include "framework/ui/ui_manager.h"
#include "game/screens/dialog_popup.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Corvane {
namespace {

using Orvex::SDK::OrvexSupport;
using Orvex::SDK::Ads::RewardAdsPosition;

constexpr const char* kLoadingCircle = "LoadingCircleMenu";

const char* FlagText(bool value) { return value ? "True" : "False"; }

void OpenView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Open(identifier);
}

void CloseView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Close(std::string(identifier));
}

// A message with an "OK" button that only closes it.
void ShowMessage(std::string des) {
    auto* ui = Mosskit::UIManager::I();
    if (ui == nullptr) return;
    if (auto* dialog = ui->Open<DialogPopup>("DialogPopup")) dialog->Init({}, std::move(des), "OK");
}

void CallBack(const std::function<void(bool)>& callback, bool success) {
    if (callback) callback(success);
}

}  // namespace

Orvex::SDK::OrvexUser* OrvexSDKAdapter::User() const { return OrvexSupport::GetUser(); }

engine::Task<void> OrvexSDKAdapter::SetWinLoseAsync(bool isWin) {
    const char* flag = FlagText(isWin);
    engine::Log::Info(fmt::format("SetWinLoseAsync {0}", flag));
    std::string failure;
    if (Orvex::SDK::OrvexUser* user = User(); user == nullptr) {
        // Before a login there is no record to report to.
        failure = "Not logged in";
    } else {
        try {
            const std::optional<Orvex::SDK::OrvexResultRequest> result = co_await user->SetWinLoseAsync(isWin);
            if (result && result->isSuccess) {
                engine::Log::Info(fmt::format("SetWinLoseAsync {0} success!", flag));
                co_return;
            }
            failure = result ? result->message.value_or("") : "";
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    engine::Log::Info(fmt::format("SetWinLoseAsync {0} fail! {1}", flag, failure));
}

engine::Task<void> OrvexSDKAdapter::RefreshUser() {
    engine::Log::Info("RefreshUser");
    std::string failure;
    try {
        const std::optional<Orvex::SDK::OrvexResultRequest> result = co_await OrvexSupport::RefreshUserAsync();
        if (result && result->isSuccess) {
            engine::Log::Info("RefreshUser success!");
            co_return;
        }
        failure = result ? result->message.value_or("") : "";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Log::Info(fmt::format("RefreshUser fail! {0}", failure));
}

void OrvexSDKAdapter::OpenTapJoy() { OpenTapJoyAsync().Forget(); }

engine::Task<void> OrvexSDKAdapter::OpenTapJoyAsync() {
    engine::Log::Info("OpenTapJoy");
    OpenView(kLoadingCircle);
    co_await engine::NextFrame{};
    bool shown = false;
    try {
        shown = co_await OrvexSupport::ShowTapJoyAsync();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, this);
    }
    if (shown) {
        engine::Log::Info("OpenTapJoy success!");
        co_await engine::NextFrame{};
        co_await RefreshUser();
    } else {
        engine::Log::Info("OpenTapJoy fail!");
    }
    CloseView(kLoadingCircle);
}

engine::Task<void> OrvexSDKAdapter::ShowReward(RewardAdsPosition rewardAdsPosition,
                                               std::function<void(bool)> callback) {
    engine::Log::Info("ShowReward");
    if (!OrvexSupport::IsRewardedVideoAvailable()) {
        engine::Log::Info("Rewarded video is not available");
        ShowMessage("No Ads available!\n\rPlease come back later.");
        CallBack(callback, false);
        co_return;
    }
    OpenView(kLoadingCircle);
    co_await engine::NextFrame{};
    bool rewarded = false;
    try {
        const Orvex::SDK::Ads::OrvexResutlAds result = co_await OrvexSupport::ShowVideoRewardAsync(rewardAdsPosition);
        rewarded = result.isSuccess;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, this);
    }
    if (rewarded) {
        engine::Log::Info("ShowReward success!");
        if (rewardAdsPosition == RewardAdsPosition::Shop) {
            co_await engine::NextFrame{};
            co_await RefreshUser();
        }
        CallBack(callback, true);
    } else {
        engine::Log::Info("ShowReward fail!");
        CallBack(callback, false);
        ShowMessage("Failed to claim reward!");
    }
    // After the callback, so a reward screen reacting to it runs while the circle is still open.
    CloseView(kLoadingCircle);
}

}  // namespace Corvane
