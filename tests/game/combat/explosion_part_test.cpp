/*
 * Follows a piece of a wrecked object from the call to Explode until it has shrunk away. Each test
 * spawns an ExplosionPart under a shared owner, calls Explode with the owner's position as the
 * centre, and reads the state of the piece afterwards. Velocity, layer, collider and material are
 * checked straight after the call, while the freeze and the shrink come due only as physics steps
 * of 0.02 s go by. The debris mask in info is set before any piece is spawned.
 */
#include "game/combat/explosion_part.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "tests/game/combat/combat_fixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Corvane::ExplosionPart;

constexpr int kDebrisLayer = 11;

// A piece of 2 kg, collider off, on a box "Owner" at the origin; debris goes to the lowest of
// layers 11 and 13.
class ExplosionPartTest : public combat_testing::CombatFixture {
protected:
    ExplosionPartTest() {
        // Two bits are set so that the choice between them shows: taking the highest would put the
        // piece on layer 13 and fail the layer test.
        info->explosionPartLM = (1u << 13) | (1u << kDebrisLayer);
        owner = engine::GameObject::Create("Owner")->transform();
    }

    ExplosionPart* SpawnPiece(const engine::Vector3& localPosition, bool withOwnBody = false) {
        engine::GameObject* object = engine::GameObject::Create("Piece", owner);
        // The piece stays inactive until its components and _mass are in place, so whatever it
        // does on activation finds them set.
        object->SetActive(false);
        object->transform()->SetLocalPosition(localPosition);
        object->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterialName("Materials/Paint");
        if (withOwnBody) object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* piece = object->AddComponent<ExplosionPart>();
        piece->_mass = 2.0f;
        object->SetActive(true);
        return piece;
    }

    static engine::Rigidbody* Body(const ExplosionPart& piece) { return piece.GetComponent<engine::Rigidbody>(); }

    engine::Transform* owner = nullptr;
};

TEST_F(ExplosionPartTest, ThrownPieceFliesUpAndAwayFromTheCentreWithTheFullForce) {
    struct Case {
        engine::Vector3 offset;
        const char* why;
    };
    const Case cases[] = {
        {{2.0f, 0.0f, 0.0f}, "right of the centre"},
        {{-2.0f, 0.0f, 0.0f}, "left of the centre"},
        {{0.0f, 0.0f, 30.0f}, "far ahead: radius 0 still gives the full push"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExplosionPart* piece = SpawnPiece(c.offset);
        piece->Explode(owner->Position(), 10.0f, 0.0f);
        const engine::Vector3 velocity = Body(*piece)->Velocity();
        // The push comes from 3 units below the centre.
        const engine::Vector3 away = glm::normalize(c.offset + engine::Vector3(0.0f, 3.0f, 0.0f));
        EXPECT_NEAR(glm::length(velocity), 5.0f, 1e-4f);  // impulse 10 on 2 kg
        // For the offset (2, 0, 0) the expected direction is (2, 3, 0) normalized, about (0.55,
        // 0.83, 0). A dot product of 0.9999 allows less than one degree of error.
        EXPECT_GT(glm::dot(glm::normalize(velocity), away), 0.9999f);
        const engine::Vector3 before = piece->transform()->Position();
        StepPhysics(5);
        EXPECT_GT(glm::dot(piece->transform()->Position() - before, away), 0.0f);
        engine::DestroyImmediate(piece->gameObject());
    }
}

TEST_F(ExplosionPartTest, PieceLeavesItsOwnerOnTheDebrisLayerWithItsColliderOnAndItsNewLook) {
    ExplosionPart* piece = SpawnPiece({1.0f, 0.5f, 0.0f});
    piece->_replaceMat = "Materials/Burnt";
    // Moving the owner makes world and local position differ: the piece is at (6, 0.5, 0) but its
    // local position stays (1, 0.5, 0), so a detach that kept the local values would fail below.
    owner->SetPosition({5.0f, 0.0f, 0.0f});
    const engine::Vector3 world = piece->transform()->Position();

    piece->Explode(owner->Position(), 10.0f, 0.0f);
    EXPECT_EQ(piece->transform()->Parent(), nullptr);
    EXPECT_EQ(piece->transform()->Position(), world);
    EXPECT_EQ(piece->gameObject()->Layer(), kDebrisLayer);
    EXPECT_TRUE(piece->Collider()->Enabled());
    EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->SharedMaterialName(), "Materials/Burnt");
    EXPECT_EQ(Body(*piece)->Mass(), 2.0f);

    ExplosionPart* plain = SpawnPiece({-1.0f, 0.5f, 0.0f});
    plain->Explode(owner->Position(), 10.0f, 0.0f);
    EXPECT_EQ(plain->GetComponent<engine::MeshRenderer>()->SharedMaterialName(), "Materials/Paint");
}

TEST_F(ExplosionPartTest, PieceWithABodyOfItsOwnKeepsItAndFliesOnIt) {
    ExplosionPart* piece = SpawnPiece({2.0f, 0.0f, 0.0f}, true);
    engine::Rigidbody* own = Body(*piece);
    piece->Explode(owner->Position(), 10.0f, 0.0f);
    ASSERT_EQ(piece->gameObject()->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_EQ(Body(*piece), own);
    // SpawnPiece made this body kinematic, and a kinematic body ignores impulses, so Explode has
    // to release it before the push.
    EXPECT_FALSE(own->IsKinematic());
    EXPECT_EQ(own->Mass(), 2.0f);
    EXPECT_NEAR(glm::length(own->Velocity()), 5.0f, 1e-4f);
}

TEST_F(ExplosionPartTest, PieceLiesStillAfterFiveSecondsAndShrinksAwayInAQuarterSecond) {
    ExplosionPart* piece = SpawnPiece({2.0f, 0.0f, 0.0f});
    piece->Explode(owner->Position(), 10.0f, 0.0f);
    StepPhysics(249);  // 4.98 s
    EXPECT_FALSE(Body(*piece)->IsKinematic());
    EXPECT_EQ(piece->transform()->LocalScale(), engine::Vectors::one);

    StepPhysics(1);
    EXPECT_TRUE(Body(*piece)->IsKinematic());
    StepPhysics(5);  // 5.1 s: linear, 40 % of the way
    EXPECT_NEAR(piece->transform()->LocalScale().x, 0.6f, 1e-3f);
    EXPECT_TRUE(piece->gameObject()->ActiveSelf());
    // Thirteen steps since the freeze make 0.26 s, just past the 0.25 s shrink, so the scale is
    // exactly zero and the object has been switched off.
    StepPhysics(8);
    EXPECT_EQ(piece->transform()->LocalScale(), engine::Vectors::zero);
    EXPECT_FALSE(piece->gameObject()->ActiveSelf());
}

TEST_F(ExplosionPartTest, PieceDestroyedWhileFlyingTakesItsSequenceWithIt) {
    const int before = engine::Tweens::ActiveTweenCount();
    ExplosionPart* piece = SpawnPiece({2.0f, 0.0f, 0.0f});
    piece->Explode(owner->Position(), 10.0f, 0.0f);
    StepPhysics(50);
    engine::DestroyImmediate(piece->gameObject());
    // With the 50 steps before it this makes 6 s, so the times of the freeze at 5 s and the shrink
    // up to 5.25 s both pass with the piece already gone.
    StepPhysics(250);
    EXPECT_EQ(engine::Tweens::ActiveTweenCount(), before);
}

TEST_F(ExplosionPartTest, WithoutADebrisLayerThePieceKeepsItsLayerWithAnError) {
    info->explosionPartLM = 0;
    ExplosionPart* piece = SpawnPiece({2.0f, 0.0f, 0.0f});
    piece->Explode(owner->Position(), 10.0f, 0.0f);
    EXPECT_TRUE(log().Contains("[Piece] No debris layer in explosionPartLM: the piece keeps its layer"));
    // Layer 0 is the one a new object starts on. An empty mask costs the piece only its layer
    // change, and the throw below still has full strength.
    EXPECT_EQ(piece->gameObject()->Layer(), 0);
    EXPECT_NEAR(glm::length(Body(*piece)->Velocity()), 5.0f, 1e-4f);
}

}  // namespace
