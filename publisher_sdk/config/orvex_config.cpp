#include "publisher_sdk/config/orvex_config.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/platform/read_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvex::SDK {
namespace {

std::shared_ptr<OrvexConfig>& Slot() {
    static std::shared_ptr<OrvexConfig> slot;
    static const engine::StaticReset reset([] { slot.reset(); });
    return slot;
}

template <class T>
bool ReadMember(const nlohmann::json& object, const char* name, T& field) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits) {
        engine::Log::Error(fmt::format("OrvexConfig: \"{0}\" has the wrong type", name));
        return false;
    }
    field = it->get<T>();
    return true;
}

}  // namespace

std::shared_ptr<OrvexConfig> OrvexConfig::Instance() {
    std::shared_ptr<OrvexConfig>& slot = Slot();
    if (!slot) slot = engine::Resources::Load<OrvexConfig>(kAssetName);
    return slot;
}

std::shared_ptr<OrvexConfig> OrvexConfig::FromJson(std::string_view text) {
    const auto object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        engine::Log::Error("OrvexConfig: the settings are not a JSON object");
        return nullptr;
    }
    auto config = std::make_shared<OrvexConfig>();
    const bool ok = ReadMember(object, "isDebugMode", config->isDebugMode) &&
                    ReadMember(object, "isFakeServer", config->isFakeServer) &&
                    ReadMember(object, "gameConfig", config->gameConfig) &&
                    ReadMember(object, "domain", config->domain) &&
                    ReadMember(object, "probeAddress", config->probeAddress);
    return ok ? config : nullptr;
}

bool OrvexConfig::RegisterFromFile(const std::filesystem::path& file) {
    const engine::FileContents contents = engine::ReadFileContents(file);
    if (!contents.Read()) {
        engine::Log::Error(fmt::format("OrvexConfig: cannot read {0}: {1}", file.string(), contents.error));
        return false;
    }
    std::shared_ptr<OrvexConfig> config = FromJson(contents.bytes);
    if (!config) return false;
    engine::Resources::RegisterAsset<OrvexConfig>(kAssetName, std::move(config));
    return true;
}

}  // namespace Orvex::SDK
