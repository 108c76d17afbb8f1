/*
 * Keeps a process-wide table of type descriptors and answers whether a type can be serialised and
 * what it inherits from. The table fills itself with the built-in types when first used, and later
 * registrations go through the same Add, which indexes a descriptor by name and, if it has one, by
 * C++ type. The queries follow the baseType and genericDefinition pointers and compare descriptors
 * by address, so they must be given the registered descriptors, not copies.
 */
#include "framework/core/type_extensions.h"

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "framework/core/logger.h"

#include <fmt/format.h>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

namespace Mosskit {
namespace {

struct Registry {
    Registry() {
        // These are distinct C++ types, char and int8_t included, so no entry collides with
        // another in byType.
        primitives = {Builtin<bool>("bool"),
                      Builtin<uint8_t>("uint8_t"),
                      Builtin<int8_t>("int8_t"),
                      Builtin<char>("char"),
                      Builtin<double>("double"),
                      Builtin<float>("float"),
                      Builtin<int32_t>("int32_t"),
                      Builtin<uint32_t>("uint32_t"),
                      Builtin<int64_t>("int64_t"),
                      Builtin<uint64_t>("uint64_t"),
                      Builtin<int16_t>("int16_t"),
                      Builtin<uint16_t>("uint16_t"),
                      Builtin<std::string>("std.string")};
        builtIns = {Builtin<engine::Vector2>("engine.Vector2"),       Builtin<engine::Vector3>("engine.Vector3"),
                    Builtin<engine::Vector4>("engine.Vector4"),       Builtin<engine::Rect>("engine.Rect"),
                    Builtin<engine::Quaternion>("engine.Quaternion"), Builtin<glm::mat4>("glm.mat4"),
                    Builtin<engine::Color>("engine.Color"),           Builtin<engine::Color32>("engine.Color32")};
        // Object, Component and Behaviour are registered from the base down, because each needs
        // its base's descriptor pointer. Add is called on this object directly; going through
        // GetRegistry here would re-enter the static's initialisation.
        engineObject = Builtin<engine::Object>("engine.Object");
        const TypeDescriptor* component = Builtin<engine::Component>("engine.Component", engineObject);
        Builtin<engine::Behaviour>("engine.Behaviour", component);
    }

    template <class T>
    const TypeDescriptor* Builtin(std::string name, const TypeDescriptor* baseType = nullptr) {
        TypeDescriptor descriptor;
        descriptor.fullName = std::move(name);
        descriptor.isAbstract = std::is_abstract_v<T>;
        descriptor.baseType = baseType;
        return Add(std::move(descriptor), typeid(T));
    }

    // Stores a descriptor under its name and optional C++ type and returns its lasting address. If
    // either key is taken nothing is stored, and a name match wins over a type match for the
    // returned descriptor. A new C++ type offered under a taken name therefore does not become
    // findable by type.
    const TypeDescriptor* Add(TypeDescriptor descriptor, std::optional<std::type_index> type) {
        auto named = byName.find(descriptor.fullName);
        auto typed = type ? byType.find(*type) : byType.end();
        if (named != byName.end() || typed != byType.end()) {
            Logger::LogError(fmt::format("The type {0} is already registered", descriptor.fullName));
            return named != byName.end() ? named->second : typed->second;
        }
        // The move comes after the duplicate checks, which still need the name; from here on the
        // name is read from the stored descriptor.
        const TypeDescriptor* added = &descriptors.emplace_back(std::move(descriptor));
        byName.emplace(added->fullName, added);
        if (type) byType.emplace(*type, added);
        return added;
    }

    std::deque<TypeDescriptor> descriptors;  // a deque keeps every descriptor's address
    std::unordered_map<std::string, const TypeDescriptor*> byName;
    std::unordered_map<std::type_index, const TypeDescriptor*> byType;
    std::vector<const TypeDescriptor*> primitives;
    std::vector<const TypeDescriptor*> builtIns;
    const TypeDescriptor* engineObject = nullptr;
};

// A function-local static is built on the first call, so registrations made by static initialisers
// in other source files also find a filled registry.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Compares addresses, not names or contents.
bool IsIn(const std::vector<const TypeDescriptor*>& set, const TypeDescriptor& type) {
    return std::find(set.begin(), set.end(), &type) != set.end();
}

// typeToCheck is baseType or has it among its bases.
bool IsAssignableFrom(const TypeDescriptor& baseType, const TypeDescriptor& typeToCheck) {
    for (const TypeDescriptor* type = &typeToCheck; type != nullptr; type = type->baseType)
        if (type == &baseType) return true;
    return false;
}

// The flag alone is not enough: at least one field must be public or marked, and the name must
// have a namespace. The prefix test shuts out "System.Collections" as well as "System".
bool IsCustomSerializable(const TypeDescriptor& type) {
    const std::string_view ns = type.Namespace();
    return type.isSerializable && !TypeExtensions::GetSerializedFields(type).empty() && !ns.empty() &&
           !ns.starts_with("System");
}

}  // namespace

std::string_view TypeDescriptor::Namespace() const {
    // Template arguments may hold dots of their own; only the part before '<' names the namespace.
    const size_t angle = fullName.find('<');
    // rfind starts at the '<' and goes backwards, or searches the whole name when there is none.
    // "Mosskit.Table<engine.Vector3>" gives "Mosskit", not a cut at the dot inside the argument.
    // The returned view points into fullName and lasts only as long as that string is unchanged.
    const size_t dot = fullName.rfind('.', angle);
    return dot == std::string::npos ? std::string_view{} : std::string_view(fullName).substr(0, dot);
}

const TypeDescriptor* TypeExtensions::Register(TypeDescriptor descriptor) {
    // Without a C++ type only the name is checked for duplicates, and the descriptor cannot be
    // reached through Of.
    return GetRegistry().Add(std::move(descriptor), std::nullopt);
}

const TypeDescriptor* TypeExtensions::Add(TypeDescriptor descriptor, std::type_index type) {
    return GetRegistry().Add(std::move(descriptor), type);
}

const TypeDescriptor* TypeExtensions::Find(std::type_index type) {
    const Registry& registry = GetRegistry();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

bool TypeExtensions::IsEngineSerializable(const TypeDescriptor& type) {
    if (type.isAbstract) return false;
    const Registry& registry = GetRegistry();
    // Built-ins have neither the serialisable flag nor fields, so the value types among them pass
    // only through the two list lookups. engine::Object itself counts as inheriting from
    // engine::Object.
    return IsCustomSerializable(type) || (InheritsFrom(type, *registry.engineObject) && !type.isGenericDefinition) ||
           type.isEnum || IsIn(registry.primitives, type) || IsIn(registry.builtIns, type);
}

// An open definition is matched by the first test when the chain holds a generic constructed from
// it; the second test finds baseType by its own address on the chain.
bool TypeExtensions::InheritsFrom(const TypeDescriptor& typeToCheck, const TypeDescriptor& baseType) {
    return (baseType.IsGeneric() && IsSubclassOfRawGeneric(typeToCheck, baseType)) ||
           IsAssignableFrom(baseType, typeToCheck);
}

std::vector<const FieldDescriptor*> TypeExtensions::GetSerializedFields(const TypeDescriptor& type) {
    std::vector<const FieldDescriptor*> fields;
    // The pointers refer to elements of type.fields, so they hold only while that descriptor and
    // its vector stay unchanged.
    for (const FieldDescriptor& field : type.fields)
        if (field.isPublic || field.serializeField) fields.push_back(&field);
    return fields;
}

bool TypeExtensions::IsSubclassOfRawGeneric(const TypeDescriptor& typeToCheck, const TypeDescriptor& generic) {
    // The walk ends at the top of the described hierarchy; the root object type is not described.
    for (const TypeDescriptor* type = &typeToCheck; type != nullptr; type = type->baseType) {
        // A constructed generic stands for its open definition: if a type's base has
        // "Mosskit.Table<>" as its genericDefinition, the walk matches there.
        const TypeDescriptor* raw = type->genericDefinition != nullptr ? type->genericDefinition : type;
        if (raw == &generic) return true;
    }
    return false;
}

}  // namespace Mosskit
