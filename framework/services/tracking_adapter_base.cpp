/*
 * Gates each report on the initialised flag and passes it to a virtual hook; the two event reports
 * then write the event to the log as well. Init only stores the settings, so a derived adapter has
 * to call SetIsInitialized(true) before any report gets through.
 */
#include "framework/services/tracking_adapter_base.h"

#include "framework/core/logger.h"

#include <fmt/format.h>

#include <string>

namespace Mosskit::Tracking {

namespace {

// A parameter value as the log shows it: text without quotes, True or False, numbers in the
// shortest form that reads back the same (a decimal point, never a comma), null as
// nothing, structures as compact JSON.
std::string ValueText(const nlohmann::json& value) {
    // Signed and unsigned integers are read separately because an unsigned value above the int64_t
    // maximum, such as 18446744073709551615, would not survive a signed read.
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return {};
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::number_integer:
            return fmt::format("{}", value.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return fmt::format("{}", value.get<uint64_t>());
        case nlohmann::json::value_t::number_float:
            return fmt::format("{}", value.get<double>());
        default:
            // Arrays and objects end here; without an indent argument dump keeps them on one line,
            // for example {"a":[1,2]}.
            return value.dump();
    }
}

void NeedOverride(const TrackingAdapterBase* adapter) { Logger::LogError("Need override", adapter); }

}  // namespace

void TrackingAdapterBase::Init(const TrackingAdapterConfig& config) { _config = config; }

void TrackingAdapterBase::TrackEvent(std::string_view eventName) {
    if (!_isInitialized) return;
    // The hook runs before the log line, so a hook that throws leaves no line saying the event was
    // tracked.
    TrackEventSDK(eventName);
    Log(eventName);
}

void TrackingAdapterBase::TrackEvent(std::string_view eventName, const ValueDictionary& parameters) {
    if (!_isInitialized) return;
    TrackEventSDK(eventName, parameters);
    Log(eventName, &parameters);
}

void TrackingAdapterBase::TrackAdImpression(std::string_view eventName, const Ads::AdsRevenueData& data) {
    if (_isInitialized) TrackAdImpressionSDK(eventName, data);
}

void TrackingAdapterBase::TrackIAP(std::string_view eventName, const IAP::IAPRevenueData& data) {
    // Nothing is logged here: the data carries `purchaseToken`, which must stay out of the log.
    if (_isInitialized) TrackIAPSDK(eventName, data);
}

void TrackingAdapterBase::Log(std::string_view eventName, const ValueDictionary* parameters) const {
    std::string text = "TrackEvent:";
    text += eventName;
    // A null pointer leaves the parameter part out, while an empty dictionary still writes its
    // heading.
    if (parameters != nullptr) {
        text += " - Params:\n";
        for (const auto& [key, value] : *parameters) text += fmt::format("-{0}: {1}\n", key, ValueText(value));
    }
    Logger::Log(text, this);
}

// The two TrackEventSDK overloads are separate hooks: an adapter that overrides just one still
// logs the error for the other.
void TrackingAdapterBase::TrackEventSDK(std::string_view) { NeedOverride(this); }
void TrackingAdapterBase::TrackEventSDK(std::string_view, const ValueDictionary&) { NeedOverride(this); }
void TrackingAdapterBase::TrackAdImpressionSDK(std::string_view, const Ads::AdsRevenueData&) { NeedOverride(this); }
void TrackingAdapterBase::TrackIAPSDK(std::string_view, const IAP::IAPRevenueData&) { NeedOverride(this); }

}  // namespace Mosskit::Tracking
