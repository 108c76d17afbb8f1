/*
 * Checks helpers that replace a single position or rotation component of a rigidbody and keep the
 * other two. Each case sets a starting pose, steps the world, applies one setter, and compares
 * both the body and its transform without another step. Rotation goes through Euler angles, so the
 * expected values are in the 0 to 360 form in which they are read back.
 */
#include "framework/core/rigidbody_extention.h"

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/world_fixture.h"

#include <functional>

namespace {

using engine::Rigidbody;
using engine::Vector3;
using Mosskit::RigidbodyExtention;

void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyExtentionTest : public testing_support::WorldFixture {
protected:
    // The body is spawned by its member initialiser, which runs before this constructor body
    // although it is declared further down. Gravity is off so that the steps in the tests do not
    // move it.
    RigidbodyExtentionTest() {
        body->gameObject()->AddComponent<engine::BoxCollider>();
        body->SetUseGravity(false);
    }
    Rigidbody* body = Spawn<Rigidbody>("Shell");
};

TEST_F(RigidbodyExtentionTest, PositionSettersReplaceOneComponentAtOnce) {
    using Op = std::function<void(Rigidbody&)>;
    struct Case {
        const char* why;
        Op op;
        Vector3 expected;
    } cases[] = {
        {"SetPosX", [](Rigidbody& b) { RigidbodyExtention::SetPosX(b, 5); }, {5, 2, 3}},
        {"SetPosY", [](Rigidbody& b) { RigidbodyExtention::SetPosY(b, -4); }, {1, -4, 3}},
        {"SetPosZ", [](Rigidbody& b) { RigidbodyExtention::SetPosZ(b, 0.5f); }, {1, 2, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        body->SetPosition({1, 2, 3});
        // The step comes before the setter, not after it, so the new value must be visible in both
        // body and transform immediately.
        Step();
        c.op(*body);
        ExpectVector(body->Position(), c.expected, 1e-5f);
        ExpectVector(body->transform()->Position(), c.expected, 1e-5f);
    }
}

// A setter reads all three angles, replaces one and writes them back. A start of x = -10 is
// therefore read as 350, the same orientation. The replaced angle is wrapped as well: -30 reads
// back as 330 and 400 as 40.
TEST_F(RigidbodyExtentionTest, RotationSettersWriteTheOtherAnglesBackAsReadInZeroTo360) {
    using Op = std::function<void(Rigidbody&)>;
    struct Case {
        const char* why;
        Vector3 start;
        Op op;
        Vector3 expected;
    } cases[] = {
        {"SetRotationY after x = -10",
         {-10, 0, 0},
         [](Rigidbody& b) { RigidbodyExtention::SetRotationY(b, 30); },
         {350, 30, 0}},
        {"SetRotationX below zero",
         {0, 45, 20},
         [](Rigidbody& b) { RigidbodyExtention::SetRotationX(b, -30); },
         {330, 45, 20}},
        {"SetRotationZ past a turn",
         {15, -90, 0},
         [](Rigidbody& b) { RigidbodyExtention::SetRotationZ(b, 400); },
         {15, 270, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        body->SetRotation(engine::Euler(c.start));
        Step();
        c.op(*body);
        // Through a quaternion and back: a few float roundings per angle.
        ExpectVector(engine::EulerAngles(body->Rotation()), c.expected, 1e-3f);
        // The transform is checked too, since a setter that reached only the physics body would
        // leave it a step behind.
        ExpectVector(body->transform()->EulerAngles(), c.expected, 1e-3f);
    }
}

}  // namespace
