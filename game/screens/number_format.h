#pragma once

#include <cstdint>
#include <string>

namespace Corvane {

// An amount with a comma between each group of three digits ("3,600", "-1,250,000"), the one
// form every screen shows, whatever the device's language.
std::string FormatThousands(int64_t value);

}  // namespace Corvane
