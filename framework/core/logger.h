#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace Mosskit {

// The framework's one way to write to the engine log: an optional "[context name] " prefix and an
// optional rich-text colour tag around the message.
class Logger final {
public:
    static void Log(std::optional<std::string_view> message, const engine::Object* context = nullptr,
                    std::optional<engine::Color> color = std::nullopt);
    static void LogWarning(std::optional<std::string_view> message, const engine::Object* context = nullptr,
                           std::optional<engine::Color> color = std::nullopt);
    static void LogError(std::optional<std::string_view> message, const engine::Object* context = nullptr,
                         std::optional<engine::Color> color = std::nullopt);
    static void LogAssert(bool condition, std::optional<std::string_view> message,
                          const engine::Object* context = nullptr, std::optional<engine::Color> color = std::nullopt);

private:
    friend class LoggerFormatTest;
    static std::string FormatMessage(std::optional<std::string_view> message, const engine::Object* context,
                                     std::optional<engine::Color> color);
};

}  // namespace Mosskit
