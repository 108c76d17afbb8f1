/*
 * Checks how a fracture kit replaces a prop with a row of slices. A successful request hides the
 * prop, creates fragment objects that together fill its bounds, and adds a record holding the
 * settings used and handles to the pieces. Force and fragment count are read from the kit's
 * fields, so they must be set before the request. Refused requests return false with a warning and
 * leave records and objects as they were.
 */
#include "engine/sdk/mesh_fracture.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::MeshFracture;
using engine::MeshRenderer;
using engine::Vector3;
using testing_support::WorldFixture;

class MeshFractureTest : public WorldFixture {
protected:
    // The bounds are 4 wide around the prop's own x, so with the prop at x = 10 they span 8 to 12
    // in the world. The slice positions expected below depend on these numbers.
    MeshFractureTest() {
        kit = Spawn<MeshFracture>("Fracture kit");
        auto* level = engine::GameObject::Create("Props");
        prop = engine::GameObject::Create("Crate", level->transform());
        prop->transform()->SetPosition({10, 0, 0});
        auto* renderer = prop->AddComponent<MeshRenderer>();
        renderer->SetLocalBounds(engine::Bounds({0, 0.5f, 0}, {4, 1, 1}));
        renderer->SetSharedMaterialNames({"Materials/Crate"});
    }

    MeshFracture* kit = nullptr;
    engine::GameObject* prop = nullptr;
};

TEST_F(MeshFractureTest, InstanceIsTheEnabledKitOfTheScene) {
    EXPECT_EQ(MeshFracture::Instance(), kit);
    kit->SetEnabled(false);
    // With no enabled kit there is no instance, so a caller has to expect null.
    EXPECT_EQ(MeshFracture::Instance(), nullptr);
}

TEST_F(MeshFractureTest, FractureHidesTheObjectAndLaysItsSlicesInPlace) {
    kit->forceVector = {0, 1, 0};
    kit->fragmentCount = 4;

    ASSERT_TRUE(MeshFracture::Instance()->FractureObject(prop));

    EXPECT_FALSE(prop->ActiveSelf());
    ASSERT_EQ(kit->Fractures().size(), 1u);
    const MeshFracture::Record& record = kit->Fractures()[0];
    EXPECT_EQ(record.target, "Crate");
    EXPECT_EQ(record.fragmentCount, 4);
    EXPECT_EQ(record.force, Vector3(0, 1, 0));
    ASSERT_EQ(record.fragments.size(), 4u);
    // Four slices across a width of 4 are 1 wide each; the first is centred at 8 + 0.5 = 8.5 and
    // the others follow one unit apart.
    const float xs[] = {8.5f, 9.5f, 10.5f, 11.5f};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* fragment = record.fragments[i].Get();
        ASSERT_NE(fragment, nullptr);
        EXPECT_EQ(fragment->Name(), "Crate Fragment " + std::to_string(i));
        EXPECT_EQ(fragment->Parent(), prop->Parent()) << "leaves with the prop's scene";
        EXPECT_TRUE(fragment->ActiveInHierarchy());
        auto* renderer = fragment->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->Bounds().center, Vector3(xs[i], 0.5f, 0));
        EXPECT_EQ(renderer->Bounds().Size(), Vector3(1, 1, 1));
        // Slices take over the prop's materials, so they look like the object they replace.
        EXPECT_EQ(renderer->SharedMaterialNames(), (std::vector<std::string>{"Materials/Crate"}));
    }
}

TEST_F(MeshFractureTest, RefusedRequestsChangeNothing) {
    struct Case {
        const char* why;
        engine::GameObject* target;
        int fragments;
        const char* warning;
    };
    ASSERT_TRUE(kit->FractureObject(prop));  // now hidden: a second request is refused
    // The barrel is active, which gets it past the first check, so the fragment count of 0 is what
    // refuses it.
    auto* other = engine::GameObject::Create("Barrel");
    const Case cases[] = {
        {"already broken", prop, 5, "Mesh fracture needs an active object."},
        {"no object", nullptr, 5, "Mesh fracture needs an active object."},
        {"no fragments", other, 0, "Mesh fracture cannot make 0 fragments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing first, since the comparison below expects this case's warning and no other.
        log().Clear();
        kit->fragmentCount = c.fragments;
        EXPECT_FALSE(kit->FractureObject(c.target));
        EXPECT_EQ(log().Messages(engine::LogLevel::Warning), (std::vector<std::string>{c.warning}));
    }
    // The one record is from the successful fracture before the loop.
    EXPECT_EQ(kit->Fractures().size(), 1u);
    EXPECT_TRUE(other->ActiveSelf());
}

}  // namespace
