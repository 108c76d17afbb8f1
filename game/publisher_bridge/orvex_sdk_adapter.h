#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "framework/core/singleton_mono.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orvex::SDK {
class OrvexUser;
}

namespace Corvane {

// The game's one door to the publisher SDK, in the persistent scene "Main": it logs in, mirrors
// the player's gems (the record's money), copies every local save to the backend, reports wins and
// losses, spends gems, shows ads and the offerwall, and freezes the game while the SDK reports the
// internet as lost. Every SDK operation is awaited here, logged step by step and turned into a
// callback with a success flag; the game never waits on the tasks themselves.
//
// An error raised inside an awaited SDK operation counts as its failure: it is logged (folded into
// the failure line where that line carries a message, as an exception line otherwise), the caller
// is called back with false, the loading circle closes and a failed login shows the retry dialog.
// A missing callback is skipped. A gem spend, ad or offerwall that outlives the adapter still
// calls back and closes its circle; a login that outlives it ends there.
class OrvexSDKAdapter final : public Mosskit::SingletonMono<OrvexSDKAdapter> {
public:
    // Raised on every write of Gem, also of an equal value, with the new balance.
    static engine::Event<int32_t> OnGemChanged;

    // The player's gems: the record's money from the first successful login on; 0 before.
    int32_t Gem() const { return _gem; }
    void SetGem(int32_t value);

    // The logged-in player record; null before the first successful login.
    Orvex::SDK::OrvexUser* User() const;

    // "Login", then "Login success!" or "Login fail!". The first success mirrors the gems and
    // hooks the gem mirror, the cloud save and the offline overlay; every success then calls
    // onSuccess. A failure opens "DialogPopup" with a "RETRY" button that closes it and tries
    // again, as often as it is pressed.
    engine::Task<void> Login(std::function<void()> onSuccess);

    // After each local save once logged in: "SaveData", then "SaveData success!" or
    // "SaveData fail! <message>". The record gets the document, the profile's money as its coin
    // and the level index as its level map, and is uploaded. Uploads run one at a time: a save
    // arriving while one is on its way waits for it, and a newer save replaces a waiting one (which
    // then logs no outcome), so an older document never lands after a newer one. The newest save
    // whose upload failed is sent again when the internet comes back, so the backend's copy catches
    // up. Until the newest save's upload succeeds the local save counts as unsent, across launches.
    void SaveManager_OnSaveData(const std::string& json);
    // An upload of a local save is on its way, or waiting for one that is.
    bool IsUploadingSave() const { return _uploading; }
    // Whether the newest local save has yet to reach the backend's copy: its upload is due, on its
    // way or failed, in this launch or in one that ended before it was sent. Kept in the stored
    // preferences, so the launch after knows to load the local file instead of the older copy.
    static bool HasUnsentLocalSave();

    // "SetWinLoseAsync <flag>", then "SetWinLoseAsync <flag> success!" or
    // "SetWinLoseAsync <flag> fail! <message>".
    engine::Task<void> SetWinLoseAsync(bool isWin);

    // Reloads the player record: "RefreshUser", then "RefreshUser success!" or
    // "RefreshUser fail! <message>". A reload raises the record's onReLoadUser, which mirrors Gem.
    engine::Task<void> RefreshUser();

    // Spends gems under "LoadingCircleMenu": "UseGem <value>", then "UseGem <value> success!" and
    // callback(true), or the error line "UseGem <value> fail!<message>" and callback(false); the
    // circle closes after the callback. The balance is not checked here: the SDK refuses an amount
    // larger than it.
    void UseGem(int32_t value, std::function<void(bool)> callback);

    // Shows the offerwall under "LoadingCircleMenu"; once it was shown, the record is reloaded
    // (the offerwall may have credited gems).
    void OpenTapJoy();

    // "ShowInter", then "ShowInter success!" and callback(true) or "ShowInter fail!" and
    // callback(false).
    engine::Task<void> ShowInter(std::function<void(bool)> callback = {});

    // A rewarded video under "LoadingCircleMenu". With no video loaded: the "No Ads available!"
    // dialog and callback(false), without the circle. A failed video: callback(false), then the
    // "Failed to claim reward!" dialog. At Shop the record is reloaded (the backend credited the
    // gems) before callback(true). The circle closes after the callback.
    engine::Task<void> ShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition,
                                  std::function<void(bool)> callback);

    // The bottom banner.
    void ShowBanner();
    // Logs the record's level map as a bare number; nothing before a login.
    void LogLevelCurrentMap();

    // The SDK's connectivity actions, hooked at the first successful login. Losing the internet
    // saves the time scale, stops time and opens "LoadingCircleConnectionMenu"; regaining it
    // restores the saved time scale and parks the view. Each acts only when the view's state
    // calls for it. Regaining it also sends a save whose upload failed again.
    void OnInternetConnected();
    void OnInternetDisconnected();

protected:
    void OnDestroy() override;

private:
    // A local save waiting for its upload, with the profile's money and level index at save time
    // (unset without a profile).
    struct PendingSave {
        std::string json;
        std::optional<int32_t> coin;
        std::optional<int32_t> levelMapCurrent;
    };

    // Stored at once: the app may be killed before its preferences would be written.
    static void SetUnsentLocalSave(bool unsent);
    void HookLoggedInUser(Orvex::SDK::OrvexUser& user);
    // Queues the save for its upload and starts the uploads unless they run.
    void QueueUpload(PendingSave save);
    engine::Task<void> UploadSaves();
    engine::Task<void> UseGemAsync(int32_t value, std::function<void(bool)> callback);
    engine::Task<void> OpenTapJoyAsync();

    int32_t _gem = 0;
    float _cacheTimeScale = 1.0f;  // the time scale when the offline overlay opened
    bool _hooked = false;          // the login's subscriptions are in place
    std::optional<PendingSave> _pendingSave;
    std::optional<PendingSave> _unsentSave;  // the newest save, when its upload failed
    bool _uploading = false;                 // an upload loop is running
};

}  // namespace Corvane
