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

// The game's one door to the publisher SDK, in the persistent scene "Main". Every SDK operation is
// awaited here and logged step by step; the game never waits on its outcome. An error raised by an
// SDK operation counts as its failure: it is logged, the caller is called back with false and the
// loading circle closes. A missing callback is skipped.
class OrvexSDKAdapter final : public Mosskit::SingletonMono<OrvexSDKAdapter> {
public:
    // Raised on every write of Gem (also of an equal value) with the new balance.
    static engine::Event<int32_t> OnGemChanged;

    // The player's gems: the record's money, mirrored from the first successful login on; 0 before.
    int32_t Gem() const { return _gem; }
    void SetGem(int32_t value);

    // The logged-in player record; null before the first successful login.
    Orvex::SDK::OrvexUser* User() const;

    // Logs in: "Login", then "Login success!" or "Login fail!". A success mirrors the gems, starts
    // copying every local save to the backend, hooks the offline overlay and calls onSuccess (may
    // be empty). A failure, an error raised by the login included, opens "DialogPopup" with a
    // "RETRY" button that closes it and tries again, as often as it is pressed. Not waited on.
    engine::Task<void> Login(std::function<void()> onSuccess);

    // Copies a local save to the player record (the document, the profile's money and level index)
    // and sends it: "SaveData", then "SaveData success!" or "SaveData fail! <message>". Uploads run
    // one at a time; a document saved while one is on its way is sent after it, replacing any
    // waiting older one, so the backend ends with the newest.
    void SaveManager_OnSaveData(const std::string& json);

    // Reports a won or lost level to the backend: "SetWinLoseAsync <flag>", then
    // "SetWinLoseAsync <flag> success!" or "SetWinLoseAsync <flag> fail! <message>".
    engine::Task<void> SetWinLoseAsync(bool isWin);

    // Reloads the player record: "RefreshUser", then "RefreshUser success!" or
    // "RefreshUser fail! <message>". A reload raises the record's onReLoadUser.
    engine::Task<void> RefreshUser();

    // Shows the offerwall under "LoadingCircleMenu"; once it was shown, the record is reloaded (the
    // offerwall may have credited gems). Not waited on.
    void OpenTapJoy();

    // A rewarded video under "LoadingCircleMenu". With no video loaded: the "No Ads available!"
    // dialog and callback(false), without the circle. A failed video: callback(false), then the
    // "Failed to claim reward!" dialog. At Shop the record is reloaded (the backend credited the
    // gems) before callback(true). The circle closes after the callback.
    engine::Task<void> ShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition,
                                  std::function<void(bool)> callback);

protected:
    void OnDestroy() override;

private:
    engine::Task<void> OpenTapJoyAsync();
    void HookLoggedInUser();
    void OnInternetConnected();
    void OnInternetDisconnected();
    engine::Task<void> UploadSaves();

    int32_t _gem = 0;
    float _cacheTimeScale = 1.0f;             // the time scale when the offline overlay opened
    bool _hooked = false;                     // subscribed after the first successful login
    std::optional<std::string> _waitingSave;  // the newest document not yet sent
    bool _uploading = false;
    engine::EventToken _connectedToken;
    engine::EventToken _disconnectedToken;
};

}  // namespace Corvane
