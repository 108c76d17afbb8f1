#pragma once

#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <optional>
#include <string>

namespace engine {
class Label;
}

namespace Orvex::SDK {

// The SDK's manual test screen: each button runs one SDK operation as a routine of this component
// and shows its outcome in `text` or the log. Its first frame clears the device's stored state, so
// it runs only where SelfTestGuard allows; refused, every button does nothing. A routine ends with
// the component; an error ends only its own routine.
class Test final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> text;
    // Run even when the backend is neither the fake one nor on a loopback address.
    bool allowRemoteBackend = false;
    // The last rewarded result that succeeded on this screen; none at start.
    std::optional<Ads::OrvexResutlAds> adResutl;

    // The buttons. Those that wait on the SDK return their routine's handle, empty when the
    // screen refused to run or has not had its first frame yet; the others act at once.
    engine::RoutineHandle Login();
    engine::RoutineHandle ShowISVideo();
    engine::RoutineHandle ShowTapjoyVideo();
    void ShowUser();
    engine::RoutineHandle ReceivedReward();
    void GetData();
    engine::RoutineHandle SetData();
    engine::RoutineHandle GetAdsId();
    // The transport's fixed mask when a token is stored, an empty text otherwise: the token's
    // characters are never shown or logged.
    void ShowToken();
    void ShowBanner();
    engine::RoutineHandle ShowInterstitial();
    void HideBanner();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::RoutineHandle Run(engine::Routine routine);
    void Show(const std::string& value);

    engine::Routine LoginRoutine();
    engine::Routine ShowISVideoRoutine();
    engine::Routine ShowTapjoyVideoRoutine();
    engine::Routine ReceivedRewardRoutine();
    engine::Routine SetDataRoutine();
    engine::Routine GetAdsIdRoutine();
    engine::Routine ShowInterstitialRoutine();

    bool _ready = false;  // the first frame has run and the guard allowed it
};

}  // namespace Orvex::SDK
