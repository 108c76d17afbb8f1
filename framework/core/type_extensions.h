#pragma once

#include "engine/core/type_name.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Mosskit {

// One instance field of a described type.
struct FieldDescriptor {
    std::string name{};
    bool isPublic = false;
    bool serializeField = false;  // carries the engine's serialise-field marker
};

// What the serialiser needs to know of a type. C++ has no run-time reflection, so a type is known
// here only once it is registered with TypeExtensions.
struct TypeDescriptor {
    std::string fullName{};  // dotted: "Corvane.TankData"; the namespace is the part before the last dot
    bool isSerializable = false;
    bool isAbstract = false;
    bool isEnum = false;
    bool isGenericDefinition = false;                   // an open generic such as "Mosskit.Table<>"
    const TypeDescriptor* baseType = nullptr;           // null at the top of the hierarchy
    const TypeDescriptor* genericDefinition = nullptr;  // for a constructed generic: its open definition
    std::vector<FieldDescriptor> fields{};              // inherited ones included, as reflection lists them

    bool IsGeneric() const { return isGenericDefinition || genericDefinition != nullptr; }
    // Empty when the name has no namespace.
    std::string_view Namespace() const;
};

// Tests of whether the engine's serialiser can store a type, and inheritance tests that understand
// open generic definitions, over registered type descriptors. The primitive types, the engine's
// math and colour types and engine::Object are registered from the first use. Registrations last
// for the process, like the program's types themselves.
class TypeExtensions final {
public:
    // Registers a C++ type. Its name defaults to engine::FullTypeName<T>(); the enum and abstract
    // flags are taken from T itself. A name or type registered before logs an error and gives the
    // earlier descriptor. The result stays valid for the process.
    template <class T>
    static const TypeDescriptor* Register(TypeDescriptor descriptor) {
        if (descriptor.fullName.empty()) descriptor.fullName = engine::FullTypeName<T>();
        descriptor.isEnum = std::is_enum_v<T>;
        descriptor.isAbstract = std::is_abstract_v<T>;
        return Add(std::move(descriptor), typeid(T));
    }
    // Registers a type with no C++ type of its own, such as an open generic definition.
    static const TypeDescriptor* Register(TypeDescriptor descriptor);
    // The descriptor of a registered C++ type, or null.
    template <class T>
    static const TypeDescriptor* Of() {
        return Find(typeid(T));
    }

    // False for an abstract type; otherwise true for, in this order: a custom serialisable type,
    // a type inheriting from engine::Object that is not an open generic definition, an enum, a
    // primitive type, one of the engine's built-in value types.
    static bool IsEngineSerializable(const TypeDescriptor& type);
    // (baseType is generic and typeToCheck derives from its raw generic) or typeToCheck is
    // baseType or derives from it.
    static bool InheritsFrom(const TypeDescriptor& typeToCheck, const TypeDescriptor& baseType);
    // The fields that are public or carry the serialise-field marker, in declaration order.
    static std::vector<const FieldDescriptor*> GetSerializedFields(const TypeDescriptor& type);
    // True when typeToCheck or one of its bases, taken as its generic definition when it has one,
    // is `generic`.
    static bool IsSubclassOfRawGeneric(const TypeDescriptor& typeToCheck, const TypeDescriptor& generic);

private:
    static const TypeDescriptor* Add(TypeDescriptor descriptor, std::type_index type);
    static const TypeDescriptor* Find(std::type_index type);
};

}  // namespace Mosskit
