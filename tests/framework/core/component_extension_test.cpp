#include "framework/core/component_extension.h"

#include "tests/support/world_fixture.h"

#include <string>

namespace {

using engine::GameObject;
using Mosskit::ComponentExtension;
using testing_support::WorldFixture;

struct TurretFields {
    float range = 5.0f;
    int ammo = 3;
    std::string label = "turret";
};

class Turret : public engine::Behaviour, public TurretFields {
public:
    using EditorFields = TurretFields;
    int shotsFired = 0;  // run-time state, not an editor field
};

class HeavyTurret final : public Turret {};

using ComponentExtensionTest = WorldFixture;

TEST_F(ComponentExtensionTest, CopyAddsTheComponentWithTheOriginalsPublicState) {
    GameObject* source = GameObject::Create("Source");
    source->SetTag("Enemy");
    auto* original = source->AddComponent<Turret>();
    original->range = 12.5f;
    original->ammo = 40;
    original->label = "flak";
    original->shotsFired = 7;
    original->SetEnabled(false);
    GameObject* target = GameObject::Create("Target");

    Turret* copy = ComponentExtension::CopyComponent(*original, *target);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), target);
    EXPECT_EQ(copy->range, 12.5f);
    EXPECT_EQ(copy->ammo, 40);
    EXPECT_EQ(copy->label, "flak");
    EXPECT_EQ(copy->shotsFired, 0);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(target->Tag(), "Enemy");
    EXPECT_EQ(target->Name(), "Target");
}

TEST_F(ComponentExtensionTest, CopyReusesTheComponentAlreadyThere) {
    auto* original = Spawn<Turret>("Source");
    original->ammo = 9;
    GameObject* target = GameObject::Create("Target");
    Turret* existing = target->AddComponent<Turret>();
    EXPECT_EQ(ComponentExtension::CopyComponent(*original, *target), existing);
    EXPECT_EQ(existing->ammo, 9);
    EXPECT_EQ(target->GetComponents<Turret>().size(), 1u);
}

TEST_F(ComponentExtensionTest, CopyAsABaseTypeIsRefused) {
    const Turret& heavy = *Spawn<HeavyTurret>("Heavy");
    GameObject* target = GameObject::Create("Target");
    EXPECT_EQ(ComponentExtension::CopyComponent(heavy, *target), nullptr);
    EXPECT_EQ(target->GetComponent<Turret>(), nullptr);
    EXPECT_TRUE(log().Contains("[Heavy] CopyComponent must be given the component's own type, not a base of it"));
}

}  // namespace
