/*
 * Checks what the debug drawing calls leave in the world's entry list. The draw calls are static,
 * and the tests read the list back through the DebugDraw system of the fixture's world. Entries
 * are stored in call order and expire as frames are stepped, while the gizmo colour and matrix are
 * state that later shapes copy.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Color;
using engine::DebugDraw;
using engine::DebugDrawKind;
using engine::Gizmos;
using engine::Vector3;
using testing_support::WorldFixture;

class DebugDrawTest : public WorldFixture {
protected:
    // Returns the live list by reference, so a later draw or step changes what it shows; don't
    // keep references to elements across those calls.
    const std::vector<engine::DebugDrawEntry>& Entries() { return world().System<DebugDraw>().Entries(); }
};

TEST_F(DebugDrawTest, LinesAndRaysRecordTheirPointsColourLifetimeAndDepthTest) {
    DebugDraw::DrawLine({1, 2, 3}, {4, 5, 6});
    DebugDraw::DrawRay({0, 1, 0}, {0, 0, 2}, Color::red, 1.5f, false);

    const auto& entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, DebugDrawKind::Line);
    EXPECT_EQ(entries[0].start, Vector3(1, 2, 3));
    EXPECT_EQ(entries[0].end, Vector3(4, 5, 6));
    EXPECT_EQ(entries[0].color, Color::white);
    EXPECT_EQ(entries[0].duration, 0.0f);
    EXPECT_TRUE(entries[0].depthTest);
    EXPECT_EQ(entries[1].kind, DebugDrawKind::Ray);
    EXPECT_EQ(entries[1].start, Vector3(0, 1, 0));
    // A ray keeps its direction in end, not its end point, which would be (0, 1, 2).
    EXPECT_EQ(entries[1].end, Vector3(0, 0, 2));
    EXPECT_EQ(entries[1].color, Color::red);
    EXPECT_EQ(entries[1].duration, 1.5f);
    EXPECT_FALSE(entries[1].depthTest);
}

TEST_F(DebugDrawTest, EntriesLeaveAtTheEndOfTheFrameTheirLifetimeEnds) {
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0});
    DebugDraw::DrawLine({0, 0, 0}, {2, 0, 0}, Color::white, 0.5f);
    Gizmos::DrawWireSphere({0, 0, 0}, 1.0f);

    Step();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].end, Vector3(2, 0, 0));

    // The 0.5 second line survives 0.4 and is gone once another 0.1 is stepped; the zero-duration
    // line and the gizmo lasted just the first frame.
    StepSeconds(0.4f);
    EXPECT_EQ(Entries().size(), 1u);
    StepSeconds(0.1f);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(DebugDrawTest, GizmoShapesCarryTheColourAndMatrixInForce) {
    EXPECT_EQ(Gizmos::GetColor(), Color::white);
    EXPECT_EQ(Gizmos::GetMatrix(), glm::mat4(1.0f));
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 5));

    Gizmos::DrawWireCube({1, 1, 1}, {2, 2, 2});
    Gizmos::SetColor(Color::blue);
    Gizmos::SetMatrix(moved);
    Gizmos::DrawCube({0, 1, 0}, {1, 2, 3});
    Gizmos::DrawWireSphere({3, 0, 0}, 0.5f);

    const auto& entries = Entries();
    // Three shapes make five entries because SetColor and SetMatrix record one each. ASSERT ends
    // the test on a wrong count, as the loop below would index past kinds if there were more.
    ASSERT_EQ(entries.size(), 5u);
    const DebugDrawKind kinds[] = {DebugDrawKind::WireCube, DebugDrawKind::GizmoColor, DebugDrawKind::GizmoMatrix,
                                   DebugDrawKind::Cube, DebugDrawKind::WireSphere};
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].kind, kinds[i]) << i;
    // The first cube was drawn before the setters ran, so it must keep white and the identity
    // matrix.
    EXPECT_EQ(entries[0].color, Color::white);
    EXPECT_EQ(entries[0].matrix, glm::mat4(1.0f));
    EXPECT_EQ(entries[0].end, Vector3(2, 2, 2));
    EXPECT_EQ(entries[1].color, Color::blue);
    EXPECT_EQ(entries[2].matrix, moved);
    EXPECT_EQ(entries[3].start, Vector3(0, 1, 0));
    EXPECT_EQ(entries[3].end, Vector3(1, 2, 3));
    EXPECT_EQ(entries[3].color, Color::blue);
    EXPECT_EQ(entries[3].matrix, moved);
    EXPECT_EQ(entries[4].radius, 0.5f);
    EXPECT_EQ(Gizmos::GetColor(), Color::blue);
}

}  // namespace
