/*
 * Turns loosely typed JSON into engine values: the keyed readers look a member up, check its type
 * and hand back the caller's fallback when either step gives nothing. Numbers are read as double
 * and narrowed to float, and a result that is not finite is refused like a wrong type. Nothing is
 * logged here, so a mistyped parameter shows only as its fallback.
 */
#include "game/level/template_params.h"

#include <cmath>

namespace Corvane::TemplateParams {
namespace {

const nlohmann::json* Member(const nlohmann::json& params, const char* key) {
    if (!params.is_object()) return nullptr;
    const auto member = params.find(key);
    return member != params.end() ? &*member : nullptr;
}

}  // namespace

std::optional<engine::Vector3> AsVector(const nlohmann::json& value) {
    // The size test also guards the indexing below, which does no bounds check on a const array.
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    engine::Vector3 result{0.0f};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& component = value[static_cast<size_t>(i)];
        if (!component.is_number()) return std::nullopt;
        // A double beyond float range becomes an infinity here, and is refused with the rest.
        result[i] = static_cast<float>(component.get<double>());
        if (!std::isfinite(result[i])) return std::nullopt;
    }
    return result;
}

engine::Vector3 ReadVector(const nlohmann::json& params, const char* key, const engine::Vector3& fallback) {
    const nlohmann::json* member = Member(params, key);
    if (member == nullptr) return fallback;
    // One bad component drops the whole vector: [1, "x", 3] gives the fallback.
    return AsVector(*member).value_or(fallback);
}

float ReadFloat(const nlohmann::json& params, const char* key, float fallback) {
    const nlohmann::json* member = Member(params, key);
    if (member == nullptr || !member->is_number()) return fallback;
    const auto value = static_cast<float>(member->get<double>());
    return std::isfinite(value) ? value : fallback;
}

bool ReadBool(const nlohmann::json& params, const char* key, bool fallback) {
    const nlohmann::json* member = Member(params, key);
    // Numbers are not converted, so 0 or 1 reads as the fallback.
    return member != nullptr && member->is_boolean() ? member->get<bool>() : fallback;
}

std::string ReadString(const nlohmann::json& params, const char* key, const std::string& fallback) {
    const nlohmann::json* member = Member(params, key);
    return member != nullptr && member->is_string() ? member->get<std::string>() : fallback;
}

}  // namespace Corvane::TemplateParams
