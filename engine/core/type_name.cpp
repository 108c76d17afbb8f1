/*
 * Cuts a type's name out of the compiler's function signature text and replaces each "::" with a
 * dot.
 */
#include "engine/core/type_name.h"

namespace engine::detail {

std::string DottedTypeName(std::string_view pretty) {
    // GCC and Clang spell the argument as "[with T = ns::Type; ...]" or "[T = ns::Type]".
    auto start = pretty.find("T = ");
    // Without the marker the whole text is returned, its colons untouched.
    if (start == std::string_view::npos) return std::string(pretty);
    start += 4;
    size_t end = start;
    int depth = 0;
    for (; end < pretty.size(); ++end) {
        char c = pretty[end];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Only outside angle brackets does either character end the name, so Box<int[3]> keeps its
        // inner bracket.
        if (depth == 0 && (c == ';' || c == ']')) break;
    }
    std::string name(pretty.substr(start, end - start));
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

}  // namespace engine::detail
