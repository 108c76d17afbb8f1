#include "framework/core/date_time_extension.h"

#include "framework/core/logger.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Mosskit {

engine::DateTime DateTimeExtension::ChangeTime(engine::DateTime dateTime, int hours, int minutes, int seconds,
                                               int milliseconds) {
    try {
        return engine::DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hours, minutes, seconds,
                                milliseconds, dateTime.Kind());
    } catch (const std::out_of_range& error) {
        Logger::LogError(fmt::format("ChangeTime: {:02}:{:02}:{:02}.{:03} is no time of day: {}", hours, minutes,
                                     seconds, milliseconds, error.what()));
        return dateTime;
    }
}

}  // namespace Mosskit
