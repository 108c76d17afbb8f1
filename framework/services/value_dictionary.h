#pragma once

#include "framework/core/ordered_map.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Mosskit {

// A dictionary from text to any value, as the services take them (analytics parameters, remote
// configuration defaults): entries keep their insertion order; a value is a JSON value (text,
// number, bool, null or a structure).
using ValueDictionary = OrderedMap<std::string, nlohmann::json>;

}  // namespace Mosskit
