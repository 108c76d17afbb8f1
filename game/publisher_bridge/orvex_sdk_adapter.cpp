/*
 * Wraps the SDK's operations in coroutines that turn results and exceptions into logged outcomes
 * and success flags. The first successful Login hooks the record, the save event and the
 * connectivity actions; from then on local saves flow through QueueUpload into the single
 * UploadSaves loop, which leaves the newest failed save in _unsentSave for OnInternetConnected to
 * queue again. Coroutines that touch members after a suspension hold a weak reference and test it
 * first, while the others go on with locals and free functions. The unsent marker lives in the
 * stored preferences and follows the newest save.
 */
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include "engine/async/routine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/profile/user_data.h"
#include "game/screens/dialog_popup.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Corvane {

engine::Event<int32_t> OrvexSDKAdapter::OnGemChanged;

namespace {

using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexSupport;
using Orvex::SDK::OrvexUser;
using Orvex::SDK::Ads::RewardAdsPosition;

const engine::StaticReset kOnGemChangedReset([] { OrvexSDKAdapter::OnGemChanged.Clear(); });

constexpr const char* kLoadingCircle = "LoadingCircleMenu";
constexpr const char* kConnectionCircle = "LoadingCircleConnectionMenu";
constexpr const char* kNotLoggedIn = "Not logged in";
// The stored-preference key of the unsent-save marker: 1 while the newest local save is unsent.
constexpr const char* kUnsentLocalSaveKey = "UnsentLocalSave";

const char* FlagText(bool value) { return value ? "True" : "False"; }

void OpenView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Open(identifier);
}

void CloseView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Close(std::string(identifier));
}

bool IsShown(const char* identifier) {
    Mosskit::BaseUIView* view = nullptr;
    auto* ui = Mosskit::UIManager::I();
    return ui != nullptr && ui->IsSpecificViewShown(identifier, view);
}

// Opens "DialogPopup" with the message and the button; an empty action only closes it.
void ShowDialog(std::function<void()> buttonAction, std::string des, std::string buttonText) {
    auto* ui = Mosskit::UIManager::I();
    if (ui == nullptr) return;
    if (auto* dialog = ui->Open<DialogPopup>("DialogPopup"))
        dialog->Init(std::move(buttonAction), std::move(des), std::move(buttonText));
}

void CallBack(const std::function<void(bool)>& callback, bool success) {
    if (callback) callback(success);
}

// The message of a failed result; a missing result or message reads as "".
std::string FailureText(const std::optional<OrvexResultRequest>& result) {
    return result ? result->message.value_or("") : "";
}

// The adapter's RefreshUser, which reads nothing of the adapter, so a flow that outlived the
// adapter may still reload the record.
engine::Task<void> RefreshRecord() {
    engine::Log::Info("RefreshUser");
    std::string failure;
    try {
        const std::optional<OrvexResultRequest> result = co_await OrvexSupport::RefreshUserAsync();
        if (result && result->isSuccess) {
            engine::Log::Info("RefreshUser success!");
            co_return;
        }
        failure = FailureText(result);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Log::Info(fmt::format("RefreshUser fail! {0}", failure));
}

}  // namespace

void OrvexSDKAdapter::SetGem(int32_t value) {
    _gem = value;
    OnGemChanged.Invoke(_gem);
}

OrvexUser* OrvexSDKAdapter::User() const { return OrvexSupport::GetUser(); }

engine::Task<void> OrvexSDKAdapter::Login(std::function<void()> onSuccess) {
    // Taken before the first suspension, because the component can be destroyed while the SDK call
    // runs. After the co_await, members may be used only once this reference tests true.
    const engine::Ref<OrvexSDKAdapter> self(this);
    engine::Log::Info("Login");
    bool success = false;
    try {
        const OrvexResultRequest result = co_await OrvexSupport::LoginAsync();
        success = result.isSuccess && OrvexSupport::IsLoggeds();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, self.Get());
    }
    // A destroyed adapter ends the flow here: neither does onSuccess run nor does the retry dialog
    // open.
    if (!self) co_return;
    if (success) {
        engine::Log::Info("Login success!");
        // Hooked before onSuccess, so code started there already finds the gem balance mirrored
        // and the save event connected.
        if (OrvexUser* user = User()) self->HookLoggedInUser(*user);
        if (onSuccess) onSuccess();
        co_return;
    }
    engine::Log::Info("Login fail!");
    // The dialog closes itself before the retry runs, so a retry that fails again reopens it.
    auto retry = [self, onSuccess = std::move(onSuccess)] {
        if (self) self->Login(onSuccess).Forget();
    };
    ShowDialog(std::move(retry), "Login failed!\r\nPlease check your connection and retry again!", "RETRY");
}

void OrvexSDKAdapter::HookLoggedInUser(OrvexUser& user) {
    // Stands before the _hooked test, so a repeated login still refreshes the balance.
    SetGem(user.Money());
    // A second success reloads the same record in place, so one set of subscriptions serves.
    if (_hooked) return;
    _hooked = true;
    // The record belongs to the SDK's login state and may outlive this component.
    const engine::Ref<OrvexSDKAdapter> self(this);
    // Both record events share this lambda, which reads the balance from the current record rather
    // than from the event's argument. OnDestroy does not remove it from the record; once the
    // adapter is gone, the self test turns it into a no-op.
    auto mirror = [self] {
        if (!self) return;
        if (OrvexUser* record = self->User()) self->SetGem(record->Money());
    };
    user.onChangeMoney.Add([mirror](int32_t) { mirror(); });
    user.onReLoadUser.Add(mirror);
    Mosskit::SaveManager::OnSave.Add(this, &OrvexSDKAdapter::SaveManager_OnSaveData);
    OrvexSupport::onInternetConnected().Add(this, &OrvexSDKAdapter::OnInternetConnected);
    OrvexSupport::onInternetDisconnected().Add(this, &OrvexSDKAdapter::OnInternetDisconnected);
}

void OrvexSDKAdapter::OnDestroy() {
    SingletonMono<OrvexSDKAdapter>::OnDestroy();
    if (!_hooked) return;
    // Bound to this object, so it has to go when the object does. It stands outside the try block,
    // so a throwing SDK call below cannot skip it.
    Mosskit::SaveManager::OnSave.Remove(this, &OrvexSDKAdapter::SaveManager_OnSaveData);
    try {
        OrvexSupport::onInternetConnected().Remove(this, &OrvexSDKAdapter::OnInternetConnected);
        OrvexSupport::onInternetDisconnected().Remove(this, &OrvexSDKAdapter::OnInternetDisconnected);
    } catch (const std::exception&) {
        // The transport went first (the app is closing): its actions went with it.
    }
}

bool OrvexSDKAdapter::HasUnsentLocalSave() { return engine::PlayerPrefs::GetInt(kUnsentLocalSaveKey) == 1; }

void OrvexSDKAdapter::SetUnsentLocalSave(bool unsent) {
    // Writes only on a change: five saves in a row without a successful upload cost one flush of
    // the preferences, not five.
    if (HasUnsentLocalSave() == unsent) return;
    if (unsent) {
        engine::PlayerPrefs::SetInt(kUnsentLocalSaveKey, 1);
    } else {
        engine::PlayerPrefs::DeleteKey(kUnsentLocalSaveKey);
    }
    engine::PlayerPrefs::Save();
}

void OrvexSDKAdapter::SaveManager_OnSaveData(const std::string& json) {
    engine::Log::Info("SaveData");
    // Marked before the upload is queued, so an app killed between the two still knows at the next
    // launch that the backend's copy is behind.
    SetUnsentLocalSave(true);
    PendingSave save{json, std::nullopt, std::nullopt};
    if (const UserData* profile = UserData::I()) {
        // Money and level are captured now, not when the upload starts. A save made at 500 money
        // that waits behind another upload still sends 500, even if the player has spent 200
        // meanwhile, so coin and document come from the same moment.
        save.coin = profile->Currency();
        save.levelMapCurrent = profile->LevelIndex();
    }
    QueueUpload(std::move(save));
}

void OrvexSDKAdapter::QueueUpload(PendingSave save) {
    // Overwriting the slot is what drops an older waiting save. When the loop already runs, it
    // finds the new one on its next pass, so no second loop starts.
    _pendingSave = std::move(save);
    if (!_uploading) UploadSaves().Forget();
}

engine::Task<void> OrvexSDKAdapter::UploadSaves() {
    const engine::Ref<OrvexSDKAdapter> self(this);
    // Set ahead of the first co_await, so a save arriving during an upload only fills the slot.
    _uploading = true;
    // Example: A is uploading when B and then C are saved. C replaces B in the slot, so the next
    // pass sends C and B is never sent. If A failed, it is dropped because C waits; if C then
    // fails with the slot empty, C becomes _unsentSave.
    while (self && self->_pendingSave) {
        PendingSave save = std::move(*self->_pendingSave);
        // Emptied before the await, so a value found here afterwards can only be a newer save.
        self->_pendingSave.reset();
        bool saved = false;
        std::string failure = kNotLoggedIn;
        // The record takes the document only now, so a reload of the record while an earlier
        // upload was on its way cannot put an older copy in its place.
        if (OrvexUser* user = User()) {
            user->SetGameData(save.json);
            if (save.coin) user->SetCoin(*save.coin);
            if (save.levelMapCurrent) user->SetLevelMapCurrent(*save.levelMapCurrent);
            try {
                const std::optional<OrvexResultRequest> result = co_await user->SaveAllAsync();
                saved = result && result->isSuccess;
                failure = FailureText(result);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        if (saved) {
            engine::Log::Info("SaveData success!");
        } else {
            engine::Log::Info(fmt::format("SaveData fail! {0}", failure));
        }
        if (!self) break;
        // Uploads run in save order: a success carries a newer document than any that failed
        // before it, and a failed one matters only while no newer save waits.
        if (saved) {
            // Drops an earlier failure as well, otherwise a reconnect would send that older
            // document over this one.
            self->_unsentSave.reset();
            // The marker speaks for the newest save, so it stays set while another one waits.
            if (!self->_pendingSave) SetUnsentLocalSave(false);
        } else if (!self->_pendingSave) {
            self->_unsentSave = std::move(save);
        }
    }
    if (self) self->_uploading = false;
}

engine::Task<void> OrvexSDKAdapter::SetWinLoseAsync(bool isWin) {
    // Points at a string literal, so it stays valid across the suspension. Nothing of the adapter
    // is used after the await, which is why no weak reference is needed.
    const char* flag = FlagText(isWin);
    engine::Log::Info(fmt::format("SetWinLoseAsync {0}", flag));
    std::string failure = kNotLoggedIn;
    // Before a login there is no record to report to.
    if (OrvexUser* user = User()) {
        try {
            const std::optional<OrvexResultRequest> result = co_await user->SetWinLoseAsync(isWin);
            if (result && result->isSuccess) {
                engine::Log::Info(fmt::format("SetWinLoseAsync {0} success!", flag));
                co_return;
            }
            failure = FailureText(result);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    engine::Log::Info(fmt::format("SetWinLoseAsync {0} fail! {1}", flag, failure));
}

engine::Task<void> OrvexSDKAdapter::RefreshUser() { return RefreshRecord(); }

void OrvexSDKAdapter::UseGem(int32_t value, std::function<void(bool)> callback) {
    UseGemAsync(value, std::move(callback)).Forget();
}

// Uses only its parameters, locals and free functions after the await, so the callback and the
// closing of the circle still happen when the adapter is gone.
engine::Task<void> OrvexSDKAdapter::UseGemAsync(int32_t value, std::function<void(bool)> callback) {
    OpenView(kLoadingCircle);
    engine::Log::Info(fmt::format("UseGem {0}", value));
    bool spent = false;
    std::string failure = kNotLoggedIn;
    if (OrvexUser* user = User()) {
        try {
            const OrvexResultRequest result = co_await user->UseMoneyAsync(value);
            spent = result.isSuccess;
            failure = result.message.value_or("");
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (spent) {
        engine::Log::Info(fmt::format("UseGem {0} success!", value));
    } else {
        engine::Log::Error(fmt::format("UseGem {0} fail!{1}", value, failure));
    }
    CallBack(callback, spent);
    CloseView(kLoadingCircle);
}

void OrvexSDKAdapter::OpenTapJoy() { OpenTapJoyAsync().Forget(); }

engine::Task<void> OrvexSDKAdapter::OpenTapJoyAsync() {
    const engine::Ref<OrvexSDKAdapter> self(this);
    engine::Log::Info("OpenTapJoy");
    OpenView(kLoadingCircle);
    co_await engine::NextFrame{};
    bool shown = false;
    try {
        shown = co_await OrvexSupport::ShowTapJoyAsync();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, self.Get());
    }
    if (shown) {
        engine::Log::Info("OpenTapJoy success!");
        co_await engine::NextFrame{};
        co_await RefreshRecord();
    } else {
        engine::Log::Info("OpenTapJoy fail!");
    }
    CloseView(kLoadingCircle);
}

engine::Task<void> OrvexSDKAdapter::ShowInter(std::function<void(bool)> callback) {
    const engine::Ref<OrvexSDKAdapter> self(this);
    engine::Log::Info("ShowInter");
    bool shown = false;
    try {
        shown = co_await OrvexSupport::ShowInterstitialAdAsync();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, self.Get());
    }
    engine::Log::Info(shown ? "ShowInter success!" : "ShowInter fail!");
    // Not guarded by self: the caller gets its answer even when the adapter was destroyed during
    // the ad.
    CallBack(callback, shown);
}

engine::Task<void> OrvexSDKAdapter::ShowReward(RewardAdsPosition rewardAdsPosition,
                                               std::function<void(bool)> callback) {
    const engine::Ref<OrvexSDKAdapter> self(this);
    engine::Log::Info("ShowReward");
    if (!OrvexSupport::IsRewardedVideoAvailable()) {
        engine::Log::Info("Rewarded video is not available");
        ShowDialog({}, "No Ads available!\n\rPlease come back later.", "OK");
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
        engine::Log::Exception(error, self.Get());
    }
    if (rewarded) {
        engine::Log::Info("ShowReward success!");
        // Other positions call back without a reload. At Shop the reload is awaited first, so
        // after a successful one the callback can read the new balance; a failed reload is logged
        // and still ends in callback(true).
        if (rewardAdsPosition == RewardAdsPosition::Shop) {
            co_await engine::NextFrame{};
            co_await RefreshRecord();
        }
        CallBack(callback, true);
    } else {
        engine::Log::Info("ShowReward fail!");
        CallBack(callback, false);
        ShowDialog({}, "Failed to claim reward!", "OK");
    }
    // After the callback, so a reward screen reacting to it runs while the circle is still open.
    CloseView(kLoadingCircle);
}

void OrvexSDKAdapter::ShowBanner() { OrvexSupport::ShowBanner(Orvex::SDK::Ads::OrvexBannerPosition::BOTTOM); }

void OrvexSDKAdapter::LogLevelCurrentMap() {
    if (const OrvexUser* user = User()) engine::Log::Info(std::to_string(user->LevelMapCurrent()));
}

void OrvexSDKAdapter::OnInternetDisconnected() {
    // A second loss report while the overlay is up must not get past here. With a normal scale of
    // 1 the first report stores 1 and sets 0; a second would store 0, and reconnecting would then
    // leave the game frozen.
    if (IsShown(kConnectionCircle)) return;
    _cacheTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    OpenView(kConnectionCircle);
}

void OrvexSDKAdapter::OnInternetConnected() {
    // An upload under way carries a newer save, whose outcome settles the failed one.
    if (_unsentSave && !_uploading) {
        engine::Log::Info("SaveData");
        // Moved out and cleared first; UploadSaves puts the save back if this attempt fails and no
        // newer one waits. It keeps the coin and level of its own save time.
        PendingSave save = std::move(*_unsentSave);
        _unsentSave.reset();
        QueueUpload(std::move(save));
    }
    // Only the overlay's part depends on the view; the resend above does not.
    if (!IsShown(kConnectionCircle)) return;
    engine::Time::SetTimeScale(_cacheTimeScale);
    CloseView(kConnectionCircle);
}

}  // namespace Corvane
