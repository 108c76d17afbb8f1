#include "publisher_sdk/config/advertise_id_manager.h"

#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/world.h"
#include "engine/sdk/advertising_id_client.h"

namespace Orvex::SDK {
namespace {

engine::Ref<AdvertiseIdManager>& Slot() {
    static engine::Ref<AdvertiseIdManager> slot;
    static const engine::StaticReset reset([] { slot.Reset(); });
    return slot;
}

}  // namespace

AdvertiseIdManager* AdvertiseIdManager::Instance() {
    engine::Ref<AdvertiseIdManager>& slot = Slot();
    if (!slot) slot = engine::World::Current().FindObjectOfType<AdvertiseIdManager>();
    return slot.Get();
}

engine::Task<std::optional<std::string>> AdvertiseIdManager::GetAdvertisingIdForAndroid() {
    const std::optional<engine::AdvertisingIdInfo> info = engine::AdvertisingIdClient::GetAdvertisingIdInfo();
    if (!info) co_return std::nullopt;
    engine::Log::Info("Advertising ID: " + info->id);
    engine::Log::Info(std::string("Limit Ad Tracking Enabled: ") + (info->isLimitAdTrackingEnabled ? "True" : "False"));
    co_return info->id;
}

}  // namespace Orvex::SDK
