/*
 * Checks how type descriptors are registered and queried. One shared set of descriptors is built
 * on the first call to Registered(), and the tests that need it compare those entries with
 * unregistered descriptors made on the stack. The questions asked are whether a type can be
 * serialised, whether one type inherits from another, also through generic definitions, and which
 * fields take part. The last test registers a taken name again, so it relies on the shared set
 * being there first.
 */
#include "framework/core/type_extensions.h"

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "tests/support/log_capture.h"

#include <glm/mat4x4.hpp>
#include <gtest/gtest.h>

#include <string>

namespace type_extensions_test {
class TankBehaviour : public engine::Behaviour {};
struct SaveRecord {};
struct PlainRecord {};
enum class ETier : int32_t { Low, High };
}  // namespace type_extensions_test

namespace {

using namespace type_extensions_test;
using Mosskit::FieldDescriptor;
using Mosskit::TypeDescriptor;
using Mosskit::TypeExtensions;

// Registrations last for the process, so every test shares one set.
struct Types {
    // The pointers come straight from Register, so tests can compare them by identity as well as
    // read through them.
    const TypeDescriptor* tank;
    const TypeDescriptor* save;
    const TypeDescriptor* plain;
    const TypeDescriptor* tier;
    const TypeDescriptor* tableDefinition;      // TestTable<>
    const TypeDescriptor* intTable;             // TestTable<int32_t>
    const TypeDescriptor* tankTable;            // derives from TestTable<int32_t>
    const TypeDescriptor* componentDefinition;  // an open generic behaviour
    const TypeDescriptor* floatComponent;
};

// The lambda initialises a function-local static, so it runs once, on the first call. Running the
// registrations a second time would log duplicates instead of adding types. Within it the order
// matters: a base or generic definition has to be registered before the entry that points to it.
const Types& Registered() {
    static const Types types = [] {
        Types t{};
        // Nothing here marks the type serialisable. It qualifies later only through its base type.
        t.tank = TypeExtensions::Register<TankBehaviour>({.baseType = TypeExtensions::Of<engine::Behaviour>()});
        // The field values are the name, whether it is public, and whether it carries the
        // serialise-field marker.
        t.save = TypeExtensions::Register<SaveRecord>(
            {.fullName = "Corvane.SaveRecord", .isSerializable = true, .fields = {{"coins", true, false}}});
        t.plain = TypeExtensions::Register<PlainRecord>({.fullName = "Corvane.PlainRecord"});
        t.tier = TypeExtensions::Register<ETier>({.fullName = "Corvane.ETier"});
        t.tableDefinition = TypeExtensions::Register({.fullName = "Mosskit.TestTable<>", .isGenericDefinition = true});
        // This entry has no base type. Its one link to the open definition is genericDefinition,
        // while tankTable below has only a base type and must reach the definition through this
        // entry.
        t.intTable = TypeExtensions::Register(
            {.fullName = "Mosskit.TestTable<int32_t>", .genericDefinition = t.tableDefinition});
        t.tankTable = TypeExtensions::Register({.fullName = "Corvane.TankTable", .baseType = t.intTable});
        t.componentDefinition = TypeExtensions::Register({.fullName = "Mosskit.TestView<>",
                                                          .isGenericDefinition = true,
                                                          .baseType = TypeExtensions::Of<engine::Behaviour>()});
        t.floatComponent = TypeExtensions::Register({.fullName = "Mosskit.TestView<float>",
                                                     .baseType = TypeExtensions::Of<engine::Behaviour>(),
                                                     .genericDefinition = t.componentDefinition});
        return t;
    }();
    return types;
}

TEST(TypeExtensionsTest, PrimitiveAndBuiltInTypesAreSerializable) {
    for (const TypeDescriptor* type :
         {TypeExtensions::Of<bool>(), TypeExtensions::Of<char>(), TypeExtensions::Of<uint16_t>(),
          TypeExtensions::Of<double>(), TypeExtensions::Of<std::string>(), TypeExtensions::Of<engine::Vector3>(),
          TypeExtensions::Of<glm::mat4>(), TypeExtensions::Of<engine::Color32>()}) {
        // The lines below dereference the pointer, so a missing registration has to end the test
        // here.
        ASSERT_NE(type, nullptr);
        SCOPED_TRACE(type->fullName);
        EXPECT_TRUE(TypeExtensions::IsEngineSerializable(*type));
    }
    EXPECT_EQ(TypeExtensions::Of<PlainRecord*>(), nullptr);  // never registered
}

TEST(TypeExtensionsTest, SerializableByTheRuleThatApplies) {
    const Types& t = Registered();
    TypeDescriptor privateOnly{.fullName = "Corvane.Hidden", .isSerializable = true, .fields = {{"_hp", false, false}}};
    // A copy, because the case table refers to both descriptors and privateOnly must keep its
    // unmarked field.
    TypeDescriptor marked = privateOnly;
    marked.fields[0].serializeField = true;
    // This has the same shape as SaveRecord, marked with one public field, so the namespace alone
    // decides the result. The next descriptor does the same for a name without any namespace.
    TypeDescriptor systemType{.fullName = "System.Version", .isSerializable = true, .fields = {{"Major", true, false}}};
    TypeDescriptor noNamespace{.fullName = "Loose", .isSerializable = true, .fields = {{"x", true, false}}};
    // Copied from a descriptor that passes, so the abstract flag is the single difference.
    TypeDescriptor abstractRecord = *t.save;
    abstractRecord.isAbstract = true;
    struct Case {
        const char* why;
        // The table holds references, so the local descriptors above must outlive the loop. They
        // are never registered; the check works from the descriptor's contents.
        const TypeDescriptor& type;
        bool expected;
    } cases[] = {
        {"marked serialisable with a public field", *t.save, true},
        {"marked, but no field is serialised", privateOnly, false},
        {"a private field with the serialise-field marker", marked, true},
        {"a System type", systemType, false},
        {"no namespace", noNamespace, false},
        {"abstract", abstractRecord, false},
        {"abstract engine object", *TypeExtensions::Of<engine::Object>(), false},
        {"not marked", *t.plain, false},
        {"derived from the engine object", *t.tank, true},
        {"an enum", *t.tier, true},
        {"an open generic behaviour", *t.componentDefinition, false},
        {"a constructed generic behaviour", *t.floatComponent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TypeExtensions::IsEngineSerializable(c.type), c.expected);
    }
}

// The path under test runs from Corvane.TankTable by its base type to TestTable<int32_t>, then by
// the generic definition to TestTable<>. The tank's bases are behaviours and never meet that
// definition.
TEST(TypeExtensionsTest, InheritanceUnderstandsOpenGenerics) {
    const Types& t = Registered();
    EXPECT_TRUE(TypeExtensions::IsSubclassOfRawGeneric(*t.tankTable, *t.tableDefinition));
    EXPECT_TRUE(TypeExtensions::IsSubclassOfRawGeneric(*t.intTable, *t.tableDefinition));
    EXPECT_FALSE(TypeExtensions::IsSubclassOfRawGeneric(*t.tank, *t.tableDefinition));
    EXPECT_TRUE(TypeExtensions::InheritsFrom(*t.tankTable, *t.tableDefinition));  // through the raw generic
    EXPECT_TRUE(TypeExtensions::InheritsFrom(*t.tankTable, *t.intTable));         // assignable
    EXPECT_TRUE(TypeExtensions::InheritsFrom(*t.tankTable, *t.tankTable));
    // The relation has a direction: a base does not inherit from the type derived from it.
    EXPECT_FALSE(TypeExtensions::InheritsFrom(*t.intTable, *t.tankTable));
    // The tank names Behaviour as its base, so Object is found only by following more than one
    // base link.
    EXPECT_TRUE(TypeExtensions::InheritsFrom(*t.tank, *TypeExtensions::Of<engine::Object>()));
}

TEST(TypeExtensionsTest, SerializedFieldsArePublicOrMarked) {
    const TypeDescriptor type{.fields = {{"a", true, false}, {"_b", false, false}, {"_c", false, true}}};
    // The unmarked private field is dropped and the others keep their declared order, so "_c"
    // moves from index 2 to index 1.
    const auto fields = TypeExtensions::GetSerializedFields(type);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->name, "a");
    EXPECT_EQ(fields[1]->name, "_c");
    EXPECT_EQ(type.Namespace(), "");
    // The last dot of this name lies inside the generic argument. Cutting there would give
    // "Mosskit.Table<engine", so the argument must not count when the namespace is looked for.
    EXPECT_EQ(TypeDescriptor{.fullName = "Mosskit.Table<engine.Vector3>"}.Namespace(), "Mosskit");
}

TEST(TypeExtensionsTest, RegisteringANameAgainLogsAndKeepsTheFirst) {
    // This must come before the registration below. When the test runs alone, the name would
    // otherwise be new and nothing would be logged.
    const Types& t = Registered();
    testing_support::LogCapture log;
    // The second descriptor has no fields and no serialisable flag, yet the caller gets the
    // pointer of the first one back.
    EXPECT_EQ(TypeExtensions::Register({.fullName = "Corvane.SaveRecord"}), t.save);
    EXPECT_TRUE(log.Contains("The type Corvane.SaveRecord is already registered"));
}

}  // namespace
