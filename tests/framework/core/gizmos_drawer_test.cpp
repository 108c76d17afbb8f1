/*
 * Calls the gizmo helpers and reads back what they recorded in the world's DebugDraw system.
 * Entries pile up in call order, so the tests check the sequence of shapes as well as their
 * geometry. Most comparisons go through one fixture helper that expects the default lifetime and
 * depth test; tests that need other values or gizmo state inspect the entries directly. A test
 * that draws a second batch has to clear the system first.
 */
#include "framework/core/gizmos_drawer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/debug_draw.h"
#include "tests/support/world_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using engine::Color;
using engine::DebugDrawKind;
using engine::Vector3;
using Mosskit::GizmosDrawer;
using testing_support::WorldFixture;

// Head directions go through a float quaternion rotation: a few ulps of unit-sized values.
constexpr float kTolerance = 1e-6f;

// One expected entry. The meaning of end depends on the kind: a line from (0, 1, 0) to (0, -1, 0)
// stores the second point, while a ray stores an offset from its start.
struct Drawn {
    DebugDrawKind kind;
    Vector3 start;
    Vector3 end;  // a line's end or a ray's vector
    Color color;
};

class GizmosDrawerTest : public WorldFixture {
protected:
    const std::vector<engine::DebugDrawEntry>& Entries() { return world().System<engine::DebugDraw>().Entries(); }

    // Compares the whole recorded list, so leftover entries from an earlier call fail the size
    // check. Positions get a tolerance because of the rotation arithmetic, whereas colours must
    // match exactly. Each entry must also have duration 0 and depth testing on.
    void ExpectDrawn(const std::vector<Drawn>& expected) {
        const auto& entries = Entries();
        // The size has to be settled first, since the loop uses one index for both lists.
        ASSERT_EQ(entries.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(entries[i].kind, expected[i].kind);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(entries[i].start[axis], expected[i].start[axis], kTolerance) << "start " << axis;
                EXPECT_NEAR(entries[i].end[axis], expected[i].end[axis], kTolerance) << "end " << axis;
            }
            EXPECT_EQ(entries[i].color, expected[i].color);
            EXPECT_EQ(entries[i].duration, 0.0f);
            EXPECT_TRUE(entries[i].depthTest);
        }
    }
};

constexpr auto Line = DebugDrawKind::Line;
constexpr auto RayKind = DebugDrawKind::Ray;
const Color kWhite = Color::white;

// Nothing is cleared between the cases, so the list must still be empty after each one. The Rect
// overload of DrawRectangle records nothing here, unlike the overload taking two vectors that is
// tested further down.
TEST_F(GizmosDrawerTest, ZeroDirectionsAndEditorOnlyShapesDrawNothing) {
    const std::function<void()> draws[] = {
        [] {
            GizmosDrawer::DrawArrow({1, 2, 3}, {0, 0, 0});
        },
        [] {
            // The square of 9e-6 is 8.1e-11, just under the limit, so a direction need not be
            // exactly zero to be skipped.
            GizmosDrawer::DrawArrow({1, 2, 3}, {0, 0, 9e-6f});
        },  // squared length below 1e-10
        [] {
            GizmosDrawer::DrawArrowEnd({1, 2, 3}, {0, 0, 0}, Color::red);
        },
        [] {
            GizmosDrawer::DrawRectangle(engine::Rect{0, 0, 2, 2}, Color::red);
        },
        [] {
            GizmosDrawer::DrawHandlesBounds(engine::Bounds({0, 0, 0}, {1, 1, 1}), Color::red);
        },
        [] {
            GizmosDrawer::DrawSolidRectangle({0, 0, 0}, {1, 1, 1}, Color::red, Color::blue);
        },
    };
    for (size_t i = 0; i < std::size(draws); ++i) {
        SCOPED_TRACE(i);
        draws[i]();
        EXPECT_TRUE(Entries().empty());
    }
}

// The direction (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8) at the default length of 1. In
// the second call (0, 0, 2) is normalised to (0, 0, 1) and scaled by 5, so the original length 2
// has no influence.
TEST_F(GizmosDrawerTest, ArrowIsOneRayOfTheNormalisedDirectionTimesItsLength) {
    GizmosDrawer::DrawArrow({1, 0, 0}, {0, 3, 4});
    GizmosDrawer::DrawArrow({0, 0, 0}, {0, 0, 2}, 5.0f, 0.2f, Color::red);
    ExpectDrawn({{RayKind, {1, 0, 0}, {0, 0.6f, 0.8f}, kWhite}, {RayKind, {0, 0, 0}, {0, 0, 5}, Color::red}});
}

// The tip is the position plus the unnormalised direction: (1, 0, 0) plus (2, 0, 0) gives (3, 0,
// 0). The head rays have a fixed length instead, 0.25 at 40 degrees, which makes s about 0.161 and
// c about 0.192. The first call relies on the defaults and the second passes the same numbers
// explicitly. Color::clear is recorded unchanged here.
TEST_F(GizmosDrawerTest, ArrowEndDrawsFourHeadRaysFromTheTipBackAlongTheDirection) {
    const float s = 0.25f * std::sin(40.0f * 3.14159265f / 180.0f);
    const float c = 0.25f * std::cos(40.0f * 3.14159265f / 180.0f);
    // Looking along +z: up, down, left and right of the way back, in the order of the head turns.
    GizmosDrawer::DrawArrowEnd({0, 0, 1}, {0, 0, 1}, Color::clear);
    ExpectDrawn({{RayKind, {0, 0, 2}, {0, s, -c}, Color::clear},
                 {RayKind, {0, 0, 2}, {0, -s, -c}, Color::clear},
                 {RayKind, {0, 0, 2}, {-s, 0, -c}, Color::clear},
                 {RayKind, {0, 0, 2}, {s, 0, -c}, Color::clear}});
    // Without this the next comparison would find eight entries instead of four.
    world().System<engine::DebugDraw>().Clear();

    // Looking along +x the way back is -x; a turn about x tilts up, one about y swings to +z or -z.
    GizmosDrawer::DrawArrowEnd({1, 0, 0}, {2, 0, 0}, Color::red, 0.25f, 40.0f);
    ExpectDrawn({{RayKind, {3, 0, 0}, {-c, s, 0}, Color::red},
                 {RayKind, {3, 0, 0}, {-c, -s, 0}, Color::red},
                 {RayKind, {3, 0, 0}, {-c, 0, s}, Color::red},
                 {RayKind, {3, 0, 0}, {-c, 0, -s}, Color::red}});
}

// With the default size of 1 the arms start half a unit from the centre: (1, 1, 5) gives (0.5,
// 0.5, 5) and the ray (1, 1, 0) crosses to the opposite corner. Black with alpha 0.5 is kept, so
// the switch to white depends on alpha as well as on the colour channels.
TEST_F(GizmosDrawerTest, CrossIsAnXInTheXYPlaneAndOnlyTransparentBlackBecomesWhite) {
    const Color halfBlack{0, 0, 0, 0.5f};
    GizmosDrawer::DrawCross({1, 1, 5});
    GizmosDrawer::DrawCross({0, 0, 0}, 2.0f, halfBlack);
    ExpectDrawn({{RayKind, {0.5f, 0.5f, 5}, {1, 1, 0}, kWhite},
                 {RayKind, {0.5f, 1.5f, 5}, {1, -1, 0}, kWhite},
                 {RayKind, {-1, -1, 0}, {2, 2, 0}, halfBlack},
                 {RayKind, {-1, 1, 0}, {2, -2, 0}, halfBlack}});
}

// Half of the size (2, 4, 6) is (1, 2, 3). Around (1, 2, 3) that puts x at 0 and 2, y at 0 and 4,
// and the single face at z = 3 + 3 = 6.
TEST_F(GizmosDrawerTest, RectangleSitsAtHalfItsDepthAndIgnoresTheRest) {
    GizmosDrawer::DrawRectangle(Vector3(1, 2, 3), Vector3(2, 4, 6));
    const Vector3 c0(2, 4, 6), c1(0, 4, 6), c2(0, 0, 6), c3(2, 0, 6);
    ExpectDrawn({{Line, c0, c1, kWhite}, {Line, c1, c2, kWhite}, {Line, c2, c3, kWhite}, {Line, c3, c0, kWhite}});
}

TEST_F(GizmosDrawerTest, CubeDrawsBothFacesThenTheEdgesJoiningThem) {
    const Color col = Color::green;
    GizmosDrawer::DrawCube({0, 0, 0}, col, {2, 2, 2});
    // Size 2 gives half extents of 1. The far corners c4 to c7 repeat the x and y of c0 to c3, so
    // each joining edge pairs a corner with the one four places later and runs along z.
    const Vector3 c0(1, 1, 1), c1(-1, 1, 1), c2(-1, -1, 1), c3(1, -1, 1);
    const Vector3 c4(1, 1, -1), c5(-1, 1, -1), c6(-1, -1, -1), c7(1, -1, -1);
    ExpectDrawn({{Line, c0, c1, col},
                 {Line, c1, c2, col},
                 {Line, c2, c3, col},
                 {Line, c3, c0, col},
                 {Line, c4, c5, col},
                 {Line, c5, c6, col},
                 {Line, c6, c7, col},
                 {Line, c7, c4, col},
                 {Line, c0, c4, col},
                 {Line, c1, c5, col},
                 {Line, c2, c6, col},
                 {Line, c3, c7, col}});
}

// Three axis lines and twelve edges make fifteen entries. The edges come as four from the top,
// four from the bottom, then four around the middle; left to right and front to back pairs are
// already covered by the axes.
TEST_F(GizmosDrawerTest, PointDrawsTheAxesThenTheOctahedronEdges) {
    GizmosDrawer::DrawPoint({0, 0, 0}, 1.0f, Color::blue);
    const Vector3 u(0, 1, 0), d(0, -1, 0), r(1, 0, 0), l(-1, 0, 0), f(0, 0, 1), b(0, 0, -1);
    const Color col = Color::blue;
    ExpectDrawn({{Line, u, d, col},
                 {Line, r, l, col},
                 {Line, f, b, col},
                 {Line, u, r, col},
                 {Line, u, l, col},
                 {Line, u, f, col},
                 {Line, u, b, col},
                 {Line, d, r, col},
                 {Line, d, l, col},
                 {Line, d, f, col},
                 {Line, d, b, col},
                 {Line, f, r, col},
                 {Line, f, l, col},
                 {Line, b, r, col},
                 {Line, b, l, col}});
}

// Size zero is not treated as a reason to skip, unlike a zero arrow direction: the full set of
// lines is still recorded, collapsed onto the centre.
TEST_F(GizmosDrawerTest, PointOfSizeZeroIsFifteenZeroLengthLinesInWhite) {
    const Vector3 at(3, 4, 5);
    GizmosDrawer::DrawPoint(at, 0.0f);
    ExpectDrawn(std::vector<Drawn>(15, Drawn{Line, at, at, kWhite}));
}

// ExpectDrawn cannot serve here, because it insists on duration 0 and depth testing. The direction
// (0, 2, 0) counts only as a direction, so length 3 gives (0, 3, 0) and not (0, 6, 0). Here
// Color::clear turns into white.
TEST_F(GizmosDrawerTest, RayKeepsItsLifetimeAndDepthTest) {
    GizmosDrawer::DrawRay(engine::Ray({1, 0, 0}, {0, 2, 0}), 3.0f, Color::clear, 2.0f, false);
    const auto& entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, RayKind);
    EXPECT_EQ(entries[0].start, Vector3(1, 0, 0));
    EXPECT_EQ(entries[0].end, Vector3(0, 3, 0));
    EXPECT_EQ(entries[0].color, kWhite);
    EXPECT_EQ(entries[0].duration, 2.0f);
    EXPECT_FALSE(entries[0].depthTest);
}

// Gizmo shapes depend on state recorded before them. The sphere call records a colour and then the
// shape; each cube call records a matrix and then the shape, which adds up to six entries. The
// last flag selects the wire cube when true and the solid one when false.
TEST_F(GizmosDrawerTest, GizmoPointAndCubeSetTheGizmoStateFirst) {
    auto* object = engine::GameObject::Create("Box");
    object->transform()->SetPosition({0, 0, 7});
    GizmosDrawer::DrawGizmoPoint({1, 2, 3}, 0.5f, Color::red);
    GizmosDrawer::DrawGizmoCube(*object->transform(), {0, 1, 0}, {2, 2, 2}, true);
    GizmosDrawer::DrawGizmoCube(*object->transform(), {0, 1, 0}, {2, 2, 2}, false);

    const auto& entries = Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].kind, DebugDrawKind::GizmoColor);
    EXPECT_EQ(entries[0].color, Color::red);
    EXPECT_EQ(entries[1].kind, DebugDrawKind::WireSphere);
    EXPECT_EQ(entries[1].start, Vector3(1, 2, 3));
    EXPECT_EQ(entries[1].radius, 0.5f);
    EXPECT_EQ(entries[1].color, Color::red);
    EXPECT_EQ(entries[2].kind, DebugDrawKind::GizmoMatrix);
    EXPECT_EQ(entries[2].matrix, object->transform()->LocalToWorldMatrix());
    EXPECT_EQ(entries[3].kind, DebugDrawKind::WireCube);
    // The centre stays in the transform's local space. The object's position (0, 0, 7) reaches the
    // cube through the matrix alone, so adding it here would apply it twice.
    EXPECT_EQ(entries[3].start, Vector3(0, 1, 0));
    EXPECT_EQ(entries[3].end, Vector3(2, 2, 2));
    EXPECT_EQ(entries[3].color, Color::red);  // the colour still in force
    EXPECT_EQ(entries[3].matrix, object->transform()->LocalToWorldMatrix());
    EXPECT_EQ(entries[5].kind, DebugDrawKind::Cube);
}

}  // namespace
