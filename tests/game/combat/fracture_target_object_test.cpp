/*
 * Checks that a blast breaks a prop into fragments exactly once, and that a prop which can't or
 * mustn't break is left alone. A source's Explode tells the prop, which raises its first event,
 * has the MeshFracture kit in the scene break it, raises its second event and ends up hidden. The
 * kit's records show what was asked of it, and the shared trace shows the order of the prop's
 * events and the source's own entry. Both keep growing during a test, so loops compare against the
 * newest record or a count taken earlier.
 */
#include "game/combat/fracture_target_object.h"

#include "engine/sdk/mesh_fracture.h"
#include "tests/game/combat/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::ChainReceiver;

class FractureTargetObjectTest : public combat_testing::CombatFixture {
protected:
    FractureTargetObjectTest() { kit = Spawn<engine::MeshFracture>("MeshFracture"); }

    // A crate at `position` with a renderer and a box collider on the blast layer; its events
    // write "pre" and "post" into the trace.
    Corvane::FractureTargetObject* SpawnProp(const engine::Vector3& position) {
        auto* root = engine::GameObject::Create("Crate");
        root->SetLayer(combat_testing::kBlastLayer);
        root->transform()->SetPosition(position);
        root->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        root->AddComponent<engine::MeshRenderer>();
        auto* prop = root->AddComponent<Corvane::FractureTargetObject>();
        prop->OnPreExplode.Add([this] { trace.push_back("pre"); });
        prop->OnExplode.Add([this] { trace.push_back("post"); });
        return prop;
    }

    // A source that is no receiver: it hides itself and blasts with radius 3 at `position`.
    ChainReceiver* SourceAt(const engine::Vector3& position) {
        auto* source = SpawnReceiver<ChainReceiver>("Source", position, {});
        source->radius = 3.0f;
        return source;
    }

    engine::MeshFracture* kit = nullptr;
};

TEST_F(FractureTargetObjectTest, BlastBreaksThePropOnceBetweenItsEvents) {
    auto* prop = SpawnProp({0.0f, 0.0f, 0.0f});
    prop->_targetFragments = 3;
    // The trace orders only the listeners among themselves. This extra listener shows that the
    // first event comes before the kit has recorded a fracture.
    prop->OnPreExplode.Add([&] { EXPECT_TRUE(kit->Fractures().empty()); });

    // With no direct receiver the prop has to be found by the blast itself: the near face of its
    // box is 1.5 units from the source, inside the radius of 3.
    SourceAt({0.0f, 0.0f, -2.0f})->Explode(nullptr);

    EXPECT_EQ(trace, (std::vector<std::string>{"pre", "post", "/Source"}));
    ASSERT_EQ(kit->Fractures().size(), 1u);
    const engine::MeshFracture::Record& record = kit->Fractures().front();
    EXPECT_EQ(record.target, "Crate");
    EXPECT_EQ(record.fragmentCount, 3);
    EXPECT_EQ(record.fragments.size(), 3u);
    EXPECT_TRUE(prop->IsBroken());
    EXPECT_FALSE(prop->gameObject()->ActiveInHierarchy());
}

TEST_F(FractureTargetObjectTest, ForceLeansAwayFromTheSourceAndUp) {
    struct Case {
        engine::Vector3 source;  // the prop sits at the origin
        engine::Vector3 force;
        const char* why;
    };
    // This is 1 / sqrt(2). For a source at (2, 0, 0), away is (-1, 0, 0); adding up gives (-1, 1,
    // 0), which normalizes to (-d, d, 0).
    const float d = 0.70710677f;
    const Case cases[] = {
        {{0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, "straight above: away and up cancel, so only up"},
        {{2.0f, 0.0f, 0.0f}, {-d, d, 0.0f}, "to the side: away from it and up"},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, "on the prop: no direction from it, only up"},
        {{0.0f, -2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, "straight below: away is up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto* prop = SpawnProp({0.0f, 0.0f, 0.0f});
        auto* source = SourceAt(c.source);
        source->Explode(prop);
        ASSERT_FALSE(kit->Fractures().empty());
        // One kit serves all the cases and its records are not cleared between them, so the last
        // one belongs to this case.
        const engine::Vector3 force = kit->Fractures().back().force;
        EXPECT_NEAR(force.x, c.force.x, 1e-5f);
        EXPECT_NEAR(force.y, c.force.y, 1e-5f);
        EXPECT_NEAR(force.z, c.force.z, 1e-5f);
        engine::DestroyImmediate(prop->gameObject());
        engine::DestroyImmediate(source->gameObject());
    }
}

TEST_F(FractureTargetObjectTest, BrokenOrHiddenPropIgnoresBlastsSilently) {
    struct Case {
        bool breakFirst;
        bool showAgain;  // shown again after being hidden (by the break or by hand)
        const char* why;
    };
    const Case cases[] = {
        {true, false, "second blast on a broken prop"},
        {true, true, "broken prop shown again"},
        {false, false, "hidden prop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto* prop = SpawnProp({0.0f, 0.0f, 0.0f});
        if (c.breakFirst)
            SourceAt({0.0f, 0.0f, -2.0f})->Explode(nullptr);
        else
            prop->gameObject()->SetActive(false);
        // Showing a broken prop again separates the two reasons for refusing: it is active now, so
        // only its broken state can stop the second blast.
        if (c.showAgain) prop->gameObject()->SetActive(true);
        // Taken after the first break, so only a fracture added by the second blast would change
        // it. The trace and log are emptied for the same reason.
        const size_t fractures = kit->Fractures().size();
        trace.clear();
        log().Clear();

        // The direct receiver is told even when its object is hidden.
        SourceAt({0.0f, 0.0f, -2.0f})->Explode(prop);

        EXPECT_EQ(kit->Fractures().size(), fractures);
        EXPECT_EQ(trace, std::vector<std::string>{"/Source"});
        EXPECT_TRUE(log().Entries().empty());
        // The prop that was only hidden must not come out marked as broken by a blast it ignored.
        EXPECT_EQ(prop->IsBroken(), c.breakFirst);
        engine::DestroyImmediate(prop->gameObject());
    }
}

TEST_F(FractureTargetObjectTest, WithoutAKitThePropStaysWhole) {
    auto* prop = SpawnProp({0.0f, 0.0f, 0.0f});
    // The kit goes after the prop has been spawned, so the prop has to cope with its absence at
    // the time of the blast.
    engine::DestroyImmediate(kit->gameObject());

    SourceAt({0.0f, 0.0f, -2.0f})->Explode(prop);

    // Neither event of the prop is in the trace, so the missing kit is noticed before the first
    // event is raised.
    EXPECT_EQ(trace, std::vector<std::string>{"/Source"});
    EXPECT_FALSE(prop->IsBroken());
    EXPECT_TRUE(prop->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(log().CountContaining("No mesh fracture kit in the scene: the prop stays whole"), 1);
}

}  // namespace
