/*
 * Gives games a single static surface and passes each call on to the login state, the ad manager
 * or the transport. The connection members go through Transport, which turns a missing transport
 * into an exception. ShowBanner is the one member with logic of its own, built on the remembered
 * banner position.
 */
#include "publisher_sdk/facade/orvex_support.h"

#include "engine/core/static_state.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_login_support.h"

#include <stdexcept>
#include <utility>

namespace Orvex::SDK {
namespace {

// Looks the transport up on each call instead of caching it. The login and ad members do not pass
// through here, so this check does not cover them.
OrvexHttpSupport& Transport() {
    OrvexHttpSupport* transport = OrvexHttpSupport::Instance();
    if (transport == nullptr) throw std::runtime_error("OrvexSupport: the transport OrvexHttpSupport has not woken");
    return *transport;
}

Ads::OrvexBannerPosition& BannerPosition() {
    static Ads::OrvexBannerPosition position{};
    // The reset is a function static too, so it is registered on first use, after the position it
    // sets back to zero has been constructed.
    static const engine::StaticReset reset([] { position = {}; });
    return position;
}

void Replace(engine::Event<>& event, std::function<void()> action) {
    event.Clear();
    // An empty std::function is left out because calling it would throw std::bad_function_call
    // when the event is raised.
    if (action) event.Add(std::move(action));
}

}  // namespace

engine::Task<OrvexResultRequest> OrvexSupport::LoginAsync() { return OrvexLoginSupport::LoginAsync(); }

engine::Task<std::optional<OrvexResultRequest>> OrvexSupport::RefreshUserAsync() {
    return OrvexLoginSupport::LoadUser();
}

OrvexUser* OrvexSupport::GetUser() { return OrvexLoginSupport::User(); }

bool OrvexSupport::IsLoggeds() { return OrvexLoginSupport::IsLoggeds(); }

engine::Task<Ads::OrvexResutlAds> OrvexSupport::ShowVideoRewardAsync(Ads::RewardAdsPosition position) {
    return Ads::OrvexSupportAds::ShowRewardAdsAsync(position);
}

engine::Task<bool> OrvexSupport::ShowInterstitialAdAsync() { return Ads::OrvexSupportAds::ShowInterstitialAdAync(); }

engine::Task<bool> OrvexSupport::ShowTapJoyAsync() { return Ads::OrvexSupportAds::TapjoyShowOfferWallAsync(); }

bool OrvexSupport::IsRewardedVideoAvailable() { return Ads::OrvexSupportAds::IsRewardedVideoAvailable(); }

void OrvexSupport::ShowBanner(Ads::OrvexBannerPosition position) {
    if (Ads::OrvexSupportAds::IsLoadBanner()) {
        // With a banner loaded at TOP, asking for BOTTOM finds the positions different, destroys
        // the old banner, loads the new one and records BOTTOM. Once that one is loaded, asking
        // for BOTTOM again just shows it.
        if (position == BannerPosition()) {
            Ads::OrvexSupportAds::ShowBannerAd();
            return;
        }
        Ads::OrvexSupportAds::DestroyBannerAd();
    }
    Ads::OrvexSupportAds::LoadBannerAd(position);
    // Recorded after the load call, so if that call throws, the earlier position stays.
    BannerPosition() = position;
}

Ads::OrvexBannerPosition OrvexSupport::bannerPosition() { return BannerPosition(); }

bool OrvexSupport::IsLoadBanner() { return Ads::OrvexSupportAds::IsLoadBanner(); }

bool OrvexSupport::IsBannerDisplay() { return Ads::OrvexSupportAds::IsBannerDisplay(); }

bool OrvexSupport::IsInternetConnected() { return Transport().IsInternetConnected(); }

engine::Event<>& OrvexSupport::onInternetConnected() { return Transport().onInternetConnected; }

engine::Event<>& OrvexSupport::onInternetDisconnected() { return Transport().onInternetDisconnected; }

void OrvexSupport::SetOnInternetConnected(std::function<void()> action) {
    Replace(Transport().onInternetConnected, std::move(action));
}

void OrvexSupport::SetOnInternetDisconnected(std::function<void()> action) {
    Replace(Transport().onInternetDisconnected, std::move(action));
}

}  // namespace Orvex::SDK
