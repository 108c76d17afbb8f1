/*
 * Connects the game to the publisher SDK: login, gem count, save uploads, match results, offers,
 * rewarded videos and connection loss. A successful Login calls HookLoggedInUser, which subscribes
 * to the user record, the save manager and the connection events; from then on each save flows
 * into UploadSaves. SDK calls are awaited inside try blocks, so their failures become log lines,
 * dialogs or a false callback instead of reaching the caller. Handlers that can outlive the
 * component hold a Ref and test it first.
 */
#include "game/bridge/orvex_sdk_adapter.h"

#include "engine/async/routine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/profile/user_data.h"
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
constexpr const char* kConnectionCircle = "LoadingCircleConnectionMenu";

bool IsShown(const char* identifier) {
    Mosskit::BaseUIView* view = nullptr;
    return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown(identifier, view);
}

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

// Callers may pass an empty function, and invoking an empty std::function throws.
void CallBack(const std::function<void(bool)>& callback, bool success) {
    if (callback) callback(success);
}

}  // namespace

engine::Event<int32_t> OrvexSDKAdapter::OnGemChanged;
// The event is static and outlives the adapter, so its listeners are dropped with the rest of the
// static state.
static const engine::StaticReset kOnGemChangedReset([] { OrvexSDKAdapter::OnGemChanged.Clear(); });

void OrvexSDKAdapter::SetGem(int32_t value) {
    _gem = value;
    // Raised even when the value is unchanged. The field is set first, so listeners see the new
    // count.
    OnGemChanged(_gem);
}

Orvex::SDK::OrvexUser* OrvexSDKAdapter::User() const { return OrvexSupport::GetUser(); }

engine::Task<void> OrvexSDKAdapter::Login(std::function<void()> onSuccess) {
    engine::Log::Info("Login");
    bool success = false;
    try {
        const Orvex::SDK::OrvexResultRequest result = co_await OrvexSupport::LoginAsync();
        // Both must hold: the request succeeded and the SDK reports a logged-in state. An
        // exception leaves `success` false and leads to the same retry dialog.
        success = result.isSuccess && OrvexSupport::IsLoggeds();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, this);
    }
    if (success) {
        engine::Log::Info("Login success!");
        // Hooked before onSuccess, so the gem count and the save subscription are in place when
        // the launch goes on to load the save.
        HookLoggedInUser();
        if (onSuccess) onSuccess();
        co_return;
    }
    engine::Log::Info("Login fail!");
    auto* ui = Mosskit::UIManager::I();
    auto* dialog = ui != nullptr ? ui->Open<DialogPopup>("DialogPopup") : nullptr;
    // Without a dialog there is no retry, and onSuccess is not called.
    if (dialog == nullptr) co_return;
    const engine::Ref<OrvexSDKAdapter> self(this);
    dialog->Init(
        [self, onSuccess = std::move(onSuccess)] {
            // The callback is copied, not moved, into the new attempt, so the dialog of a further
            // failure can carry it again.
            if (self) self->Login(onSuccess).Forget();
        },
        "Login failed!\r\nPlease check your connection and retry again!", "RETRY");
}

void OrvexSDKAdapter::HookLoggedInUser() {
    Orvex::SDK::OrvexUser* user = User();
    if (user == nullptr) return;
    // Refreshed on every successful login, whereas the subscriptions below are made once, guarded
    // by _hooked.
    SetGem(user->Money());
    if (_hooked) return;
    _hooked = true;
    // The record lives as long as the SDK's login state, which outlives this scene's objects.
    const engine::Ref<OrvexSDKAdapter> self(this);
    // Reads the amount from the record instead of taking it from the event, so one function serves
    // both events, only one of which passes a value.
    const auto mirror = [self] {
        if (self && self->User() != nullptr) self->SetGem(self->User()->Money());
    };
    // These two handlers stay on the record after OnDestroy; the Ref test then turns them into
    // no-ops.
    user->onChangeMoney.Add([mirror](int32_t) { mirror(); });
    user->onReLoadUser.Add(mirror);
    Mosskit::SaveManager::OnSave.Add(this, &OrvexSDKAdapter::SaveManager_OnSaveData);
    _connectedToken = OrvexSupport::onInternetConnected().Add([self] {
        if (self) self->OnInternetConnected();
    });
    _disconnectedToken = OrvexSupport::onInternetDisconnected().Add([self] {
        if (self) self->OnInternetDisconnected();
    });
}

void OrvexSDKAdapter::OnDestroy() {
    // The tokens are set only by HookLoggedInUser, so there is nothing to remove before a first
    // login.
    if (_hooked) {
        Mosskit::SaveManager::OnSave.Remove(this, &OrvexSDKAdapter::SaveManager_OnSaveData);
        OrvexSupport::onInternetConnected().Remove(_connectedToken);
        OrvexSupport::onInternetDisconnected().Remove(_disconnectedToken);
    }
    SingletonMono<OrvexSDKAdapter>::OnDestroy();
}

void OrvexSDKAdapter::OnInternetDisconnected() {
    // Guards the cached time scale. A first disconnect stores, say, 1 and sets 0; a second one
    // would store that 0, and reconnecting would leave the game paused.
    if (IsShown(kConnectionCircle)) return;
    _cacheTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    OpenView(kConnectionCircle);
}

void OrvexSDKAdapter::OnInternetConnected() {
    // Only a pause made by the disconnect handler is undone, so a connected event without one
    // leaves the time scale alone.
    if (!IsShown(kConnectionCircle)) return;
    engine::Time::SetTimeScale(_cacheTimeScale);
    CloseView(kConnectionCircle);
}

void OrvexSDKAdapter::SaveManager_OnSaveData(const std::string& json) {
    engine::Log::Info("SaveData");
    // One slot holding the newest save. If A is uploading when B and then C arrive, C replaces B
    // and only C is sent next.
    _waitingSave = json;
    // A running upload loop picks up the slot by itself, so a second loop is never started beside
    // it.
    if (!_uploading) UploadSaves().Forget();
}

engine::Task<void> OrvexSDKAdapter::UploadSaves() {
    _uploading = true;
    const engine::Ref<OrvexSDKAdapter> self(this);
    // Tested again after each upload, because the component can be destroyed while the request is
    // pending.
    while (self && self->_waitingSave) {
        std::string document = std::move(*self->_waitingSave);
        // A moved-from optional still counts as holding a value, so without the reset the loop
        // would go round again. Emptying it before the await also lets a save made meanwhile be
        // noticed.
        self->_waitingSave.reset();
        Orvex::SDK::OrvexUser* user = self->User();
        bool saved = false;
        std::string failure = "Not logged in";
        if (user != nullptr) {
            user->SetGameData(std::move(document));
            // Coins and level come from the live profile at the time of upload, not from the
            // document being sent.
            if (const UserData* profile = UserData::I()) {
                user->SetCoin(profile->Currency());
                user->SetLevelMapCurrent(profile->LevelIndex());
            }
            try {
                const std::optional<Orvex::SDK::OrvexResultRequest> result = co_await user->SaveAllAsync();
                // A missing result counts as a failure, just like an unsuccessful one.
                saved = result && result->isSuccess;
                failure = result ? result->message.value_or("") : "";
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        if (saved) {
            engine::Log::Info("SaveData success!");
        } else {
            // A failed document is logged and not put back in the slot; the next save brings a
            // newer one.
            engine::Log::Info(fmt::format("SaveData fail! {0}", failure));
        }
    }
    if (self) self->_uploading = false;
}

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
                // Success leaves here, so the log line at the end is reached only with a failure
                // text.
                co_return;
            }
            failure = result ? result->message.value_or("") : "";
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    engine::Log::Info(fmt::format("SetWinLoseAsync {0} fail! {1}", flag, failure));
}

// Only asks for the reload and logs the outcome. The gem count is not set here but through the
// record's events hooked after login.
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

// Starts the task without waiting, for callers that are not coroutines.
void OrvexSDKAdapter::OpenTapJoy() { OpenTapJoyAsync().Forget(); }

engine::Task<void> OrvexSDKAdapter::OpenTapJoyAsync() {
    engine::Log::Info("OpenTapJoy");
    OpenView(kLoadingCircle);
    // Lets a frame pass with the circle open before the SDK takes over.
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
    // Reached on success, failure and exception alike, because the catch above lets the method go
    // on.
    CloseView(kLoadingCircle);
}

engine::Task<void> OrvexSDKAdapter::ShowReward(RewardAdsPosition rewardAdsPosition,
                                               std::function<void(bool)> callback) {
    engine::Log::Info("ShowReward");
    // Checked before the circle opens, so this early exit has nothing to close.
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
        // Only the shop position reloads the user. The reload is awaited first, so the callback
        // runs after it, and still gets true when the reload fails.
        if (rewardAdsPosition == RewardAdsPosition::Shop) {
            co_await engine::NextFrame{};
            co_await RefreshUser();
        }
        CallBack(callback, true);
    } else {
        engine::Log::Info("ShowReward fail!");
        // The callback comes before the message, so the dialog opens after whatever the caller
        // does in response.
        CallBack(callback, false);
        ShowMessage("Failed to claim reward!");
    }
    // After the callback, so a reward screen reacting to it runs while the circle is still open.
    CloseView(kLoadingCircle);
}

}  // namespace Corvane
