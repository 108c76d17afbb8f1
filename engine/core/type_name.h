#pragma once

#include <string>
#include <string_view>

namespace engine {
namespace detail {
std::string DottedTypeName(std::string_view prettyFunction);
}

// The full type name in the system's dotted namespace form: Mosskit::SaveManager -> "Mosskit.SaveManager".
template <class T>
const std::string& FullTypeName() {
    static const std::string name = detail::DottedTypeName(__PRETTY_FUNCTION__);
    return name;
}

// The type's own name without its namespaces: "SaveManager".
template <class T>
const std::string& ShortTypeName() {
    static const std::string name = [] {
        const std::string& full = FullTypeName<T>();
        // Template arguments may contain dots; only the part before '<' names the namespaces.
        auto angle = full.find('<');
        auto dot = full.rfind('.', angle == std::string::npos ? std::string::npos : angle);
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }();
    return name;
}

}  // namespace engine
