#include "framework/core/singleton_mono.h"

#include "tests/support/world_fixture.h"

// Named namespace: the duplicate text carries the full dotted type name.
namespace singleton_probe {

class Hub : public Mosskit::SingletonMono<Hub> {
public:
    int derivedWakes = 0;

protected:
    void Awake() override {
        SingletonMono::Awake();
        ++derivedWakes;
    }
};

class Other : public Mosskit::SingletonMono<Other> {};

// Skips the base OnDestroy, so nothing clears the slot: only the weak handle can tell it is gone.
class Forgetful : public Mosskit::SingletonMono<Forgetful> {
protected:
    void OnDestroy() override {}
};

}  // namespace singleton_probe

namespace {

using singleton_probe::Forgetful;
using singleton_probe::Hub;
using singleton_probe::Other;
using testing_support::WorldFixture;

class SingletonMonoTest : public WorldFixture {};

TEST_F(SingletonMonoTest, DuplicateLogsFullNameAndDisappearsAtEndOfFrame) {
    auto* first = Spawn<Hub>("First");
    auto* other = Spawn<Other>("Other");
    auto* second = Spawn<Hub>("Second");
    engine::Ref<engine::GameObject> secondObject(second->gameObject());

    EXPECT_EQ(Hub::I(), first);
    EXPECT_EQ(Other::I(), other);  // one slot per concrete type
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].message, "Duplicate singleton type of singleton_probe.Hub");
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log().Entries()[0].context, "");
    // The destroy is deferred: the duplicate's own wake code ran to its end.
    EXPECT_EQ(second->derivedWakes, 1);
    EXPECT_TRUE(secondObject);

    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Hub::I(), first);
    EXPECT_TRUE(Hub::IsSingletonAlive());
}

TEST_F(SingletonMonoTest, DestroyingTheRegisteredInstanceEmptiesTheSlotForALaterOne) {
    auto* first = Spawn<Hub>("First");
    engine::Destroy(first->gameObject());
    EXPECT_EQ(Hub::I(), first);  // still there until the end of the frame
    Step();
    EXPECT_EQ(Hub::I(), nullptr);
    EXPECT_FALSE(Hub::IsSingletonAlive());

    auto* later = Spawn<Hub>("Later");
    EXPECT_EQ(Hub::I(), later);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SingletonMonoTest, DestroyedInstanceIsAbsentEvenWhenNothingClearedTheSlot) {
    auto* instance = Spawn<Forgetful>("Forgetful");
    ASSERT_TRUE(Forgetful::IsSingletonAlive());
    engine::Destroy(instance->gameObject());
    Step();
    EXPECT_FALSE(Forgetful::IsSingletonAlive());
    EXPECT_EQ(Forgetful::I(), nullptr);
}

TEST_F(SingletonMonoTest, SlotIsEmptyUntilTheInstanceWakes) {
    auto* object = engine::GameObject::CreateSuspended("Asleep");
    auto* hub = object->AddComponent<Hub>();
    EXPECT_EQ(Hub::I(), nullptr);
    object->Resume();
    EXPECT_EQ(Hub::I(), hub);
}

}  // namespace
