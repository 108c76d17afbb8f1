/*
 * Gives a configured answer for the advertising id: the static call forwards to the current
 * world's instance, whose Query counts first, so failing calls count too.
 */
#include "engine/sdk/advertising_id_client.h"

#include "engine/core/world.h"

#include <stdexcept>

namespace engine {

AdvertisingIdClient::AdvertisingIdClient(World&) {}

std::optional<AdvertisingIdInfo> AdvertisingIdClient::GetAdvertisingIdInfo() {
    return World::Current().System<AdvertisingIdClient>().Query();
}

std::optional<AdvertisingIdInfo> AdvertisingIdClient::Query() {
    ++_calls;
    if (_failure) throw std::runtime_error(*_failure);
    return _info;
}

void AdvertisingIdClient::SetInfo(std::optional<AdvertisingIdInfo> info) {
    _info = std::move(info);
    // Query checks the failure before _info, so a failure left here would hide the new answer.
    _failure.reset();
}

void AdvertisingIdClient::SetFailure(std::string error) { _failure = std::move(error); }

}  // namespace engine
