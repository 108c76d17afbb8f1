#pragma once

#include "engine/math/vector.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Corvane {

// Reads the per-instance parameters a scene file gives a template builder. Scene files are outside
// input: a member that is missing or of the wrong type reads as the builder's fallback.
namespace TemplateParams {

// An array of exactly three numbers; none otherwise.
std::optional<engine::Vector3> AsVector(const nlohmann::json& value);

engine::Vector3 ReadVector(const nlohmann::json& params, const char* key, const engine::Vector3& fallback);
float ReadFloat(const nlohmann::json& params, const char* key, float fallback);
bool ReadBool(const nlohmann::json& params, const char* key, bool fallback);
std::string ReadString(const nlohmann::json& params, const char* key, const std::string& fallback);

}  // namespace TemplateParams

}  // namespace Corvane
