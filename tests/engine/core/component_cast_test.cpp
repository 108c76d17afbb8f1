/*
 * Checks that engine::ComponentCast gives the pointer dynamic_cast would give, for interfaces,
 * base classes, final classes and misses. The hierarchy supplies the cases: Scored reaches IScored
 * through a second base, Plain serves as both a component and a base, and Other is never attached
 * to an object. The tests ask repeatedly, through const and null pointers, and after forty more
 * types have been seen, so remembered answers are compared as well as fresh ones.
 */
#include "engine/core/component_cast.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>

namespace {

using testing_support::WorldFixture;

// An interface beside the component base, so that its part sits away from the component's start.
class IScored {
public:
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

class Plain : public engine::Behaviour {};

// A cast to IScored has to shift the pointer past the Plain part, so returning the component's own
// address would give a wrong answer here.
class Scored final : public Plain, public IScored {
public:
    int score = 7;
    int Score() const override { return score; }
};

class Other final : public engine::Behaviour {};

using ComponentCastTest = WorldFixture;

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesEveryTimeItIsAsked) {
    auto* object = engine::GameObject::Create("Object");
    auto* scored = object->AddComponent<Scored>();
    auto* plain = object->AddComponent<Plain>();
    engine::Component* components[] = {object->transform(), scored, plain};

    // The second round is answered from what the first one worked out.
    for (int round = 0; round < 2; ++round) {
        for (engine::Component* component : components) {
            SCOPED_TRACE(typeid(*component).name());
            EXPECT_EQ(engine::ComponentCast<IScored>(component), dynamic_cast<IScored*>(component));
            EXPECT_EQ(engine::ComponentCast<Plain>(component), dynamic_cast<Plain*>(component));
            EXPECT_EQ(engine::ComponentCast<Scored>(component), dynamic_cast<Scored*>(component));
            // None of the three components is an Other, so a miss must be remembered as a miss in
            // the second round.
            EXPECT_EQ(engine::ComponentCast<Other>(component), nullptr);
            EXPECT_EQ(engine::ComponentCast<engine::Behaviour>(component), dynamic_cast<engine::Behaviour*>(component));
            EXPECT_EQ(engine::ComponentCast<engine::Transform>(component), dynamic_cast<engine::Transform*>(component));
        }
    }
    ASSERT_NE(engine::ComponentCast<IScored>(scored), nullptr);
    EXPECT_EQ(engine::ComponentCast<IScored>(scored)->Score(), 7);
}

TEST_F(ComponentCastTest, KeepsConstAndPassesNullThrough) {
    auto* object = engine::GameObject::Create("Object");
    const engine::Component* scored = object->AddComponent<Scored>();

    const IScored* interface = engine::ComponentCast<IScored>(scored);
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->Score(), 7);
    // The static_cast gives the template a source type, which a bare nullptr doesn't carry.
    EXPECT_EQ(engine::ComponentCast<Other>(static_cast<engine::Component*>(nullptr)), nullptr);
    EXPECT_EQ(engine::ComponentCast<engine::Object>(static_cast<engine::Component*>(nullptr)), nullptr);
}

// Enough concrete types to make the remembered answers outgrow their first table.
template <int N>
class Numbered final : public engine::Behaviour {};

// The comma fold adds the types in index order, so Numbered<39> is the last of the forty.
template <int... N>
void AddNumbered(engine::GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
}

TEST_F(ComponentCastTest, FindsEveryTypeAfterManyHaveBeenSeen) {
    auto* object = engine::GameObject::Create("Object");
    AddNumbered(*object, std::make_integer_sequence<int, 40>{});
    auto* scored = object->AddComponent<Scored>();

    EXPECT_EQ(object->GetComponent<IScored>(), scored);
    // Forty Numbered behaviours and one Scored make 41; the transform is not counted.
    EXPECT_EQ(object->GetComponents<engine::Behaviour>().size(), 41u);
    // The transform holds index 0 and Numbered<0> index 1, which puts Numbered<39> at 40.
    EXPECT_EQ(object->GetComponent<Numbered<39>>(), engine::ComponentCast<Numbered<39>>(object->ComponentAt(40)));
    EXPECT_EQ(object->GetComponent<Other>(), nullptr);
}

}  // namespace
