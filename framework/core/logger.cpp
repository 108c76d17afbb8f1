/*
 * Builds one text from message, context name and colour in FormatMessage, then sends it to the
 * engine log at the chosen level, along with the context object.
 */
#include "framework/core/logger.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

#include <fmt/format.h>

namespace Mosskit {

std::string Logger::FormatMessage(std::optional<std::string_view> message, const engine::Object* context,
                                  std::optional<engine::Color> color) {
    // Without a message the text is empty, even when a context or colour is given; the log call
    // still happens.
    if (!message) return {};
    std::string text(*message);
    // The name is added before the colour tags, so it is coloured too. A null or destroyed context
    // adds no prefix.
    if (engine::IsAlive(context)) text = "[" + context->Name() + "] " + text;
    if (color) {
        // Two hex digits per channel, alpha left out: bytes 255, 128, 0 give #FF8000.
        engine::Color32 rgb = engine::Color32::FromColor(*color);
        text = fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", rgb.r, rgb.g, rgb.b, text);
    }
    return text;
}

void Logger::Log(std::optional<std::string_view> message, const engine::Object* context,
                 std::optional<engine::Color> color) {
    engine::Log::Info(FormatMessage(message, context, color), context);
}

void Logger::LogWarning(std::optional<std::string_view> message, const engine::Object* context,
                        std::optional<engine::Color> color) {
    engine::Log::Warning(FormatMessage(message, context, color), context);
}

void Logger::LogError(std::optional<std::string_view> message, const engine::Object* context,
                      std::optional<engine::Color> color) {
    engine::Log::Error(FormatMessage(message, context, color), context);
}

void Logger::LogAssert(bool condition, std::optional<std::string_view> message, const engine::Object* context,
                       std::optional<engine::Color> color) {
    if (!condition) LogError(message, context, color);
}

}  // namespace Mosskit
