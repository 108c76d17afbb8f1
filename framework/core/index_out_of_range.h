#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Mosskit::detail {

// The std::out_of_range of an index outside a list of `count` elements, shared by the framework's
// list holders.
[[noreturn]] inline void ThrowIndexOutOfRange(int index, size_t count) {
    throw std::out_of_range("Index " + std::to_string(index) + " is out of range for a list of " +
                            std::to_string(count) + " elements.");
}

}  // namespace Mosskit::detail
