#pragma once

#include "engine/async/task.h"
#include "framework/core/singleton_mono.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <functional>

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
    // The logged-in player record; null before the first successful login.
    Orvex::SDK::OrvexUser* User() const;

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

private:
    engine::Task<void> OpenTapJoyAsync();
};

}  // namespace Corvane
