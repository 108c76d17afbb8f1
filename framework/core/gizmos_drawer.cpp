/*
 * Turns simple shapes into lines and rays for the engine's debug drawing. Rectangles and boxes
 * take their corners from RectangleCorners and are outlined by DrawLoop, while arrows, crosses and
 * points work out their own end points. DrawGizmoPoint and DrawGizmoCube go through engine::Gizmos
 * instead, whose colour or matrix they set first and leave set. No state is kept here between
 * calls.
 */
#include "framework/core/gizmos_drawer.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/debug_draw.h"

#include <array>

namespace Mosskit {
namespace {

using engine::Color;
using engine::DebugDraw;
using engine::Vector3;

// The whole colour is compared, not just its alpha: a transparent red (1, 0, 0, 0) is passed on as
// it is.
Color OrWhite(const Color& color) { return color == Color::clear ? Color::white : color; }

// The engine's vector equality against zero.
bool IsZero(const Vector3& direction) { return engine::SqrMagnitude(direction) < 1e-10f; }

// Corners c0 to c3 of the rectangle around `position` at height z, in drawing order.
std::array<Vector3, 4> RectangleCorners(const Vector3& position, const Vector3& size, float z) {
    // Position is the centre: x 1 with width 4 spans -1 to 3. A negative size swaps the two sides
    // but gives the same outline.
    const float xMax = position.x + size.x / 2.0f, xMin = position.x - size.x / 2.0f;
    const float yMax = position.y + size.y / 2.0f, yMin = position.y - size.y / 2.0f;
    return {Vector3(xMax, yMax, z), Vector3(xMin, yMax, z), Vector3(xMin, yMin, z), Vector3(xMax, yMin, z)};
}

void DrawLoop(const std::array<Vector3, 4>& corners, const Color& color) {
    // The modulo closes the outline: at i = 3 the line runs from corner 3 back to corner 0.
    for (size_t i = 0; i < corners.size(); ++i) DebugDraw::DrawLine(corners[i], corners[(i + 1) % 4], color);
}

}  // namespace

void GizmosDrawer::DrawArrow(const Vector3& origin, const Vector3& direction, float arrowLength,
                             float /*arrowHeadLength*/, const Color& color) {
    if (IsZero(direction)) return;
    // Normalising first makes the length depend on arrowLength alone: direction (0, 0, 5) with
    // arrowLength 2 gives the ray (0, 0, 2).
    DebugDraw::DrawRay(origin, engine::SafeNormalize(direction) * arrowLength, OrWhite(color));
}

void GizmosDrawer::DrawArrowEnd(const Vector3& arrowEndPosition, const Vector3& direction, const Color& color,
                                float arrowHeadLength, float arrowHeadAngle) {
    if (IsZero(direction)) return;
    // Maps local forward onto the direction. Multiplying look * turn below applies the turn in the
    // arrow's own frame first; the other order would turn about the world axes.
    const engine::Quaternion look = engine::LookRotation(direction);
    const engine::Quaternion turns[] = {
        engine::Euler(arrowHeadAngle, 0.0f, 0.0f),
        engine::Euler(-arrowHeadAngle, 0.0f, 0.0f),
        engine::Euler(0.0f, arrowHeadAngle, 0.0f),
        engine::Euler(0.0f, -arrowHeadAngle, 0.0f),
    };
    // The direction counts at full length here: end (1, 0, 0) with direction (0, 0, 2) puts the
    // tip at (1, 0, 2).
    const Vector3 tip = arrowEndPosition + direction;
    for (const auto& turn : turns)
        DebugDraw::DrawRay(tip, engine::Rotate(look * turn, engine::Vectors::back) * arrowHeadLength, color);
}

void GizmosDrawer::DrawCross(const Vector3& spot, float crossSize, const Color& color) {
    const Color drawn = OrWhite(color);
    const float half = crossSize / 2.0f;
    // A ray takes a start and an offset, not an end point: for a spot at the origin and crossSize
    // 2 it runs from (-1, -1, 0) by (2, 2, 0) to (1, 1, 0).
    DebugDraw::DrawRay(Vector3(spot.x - half, spot.y - half, spot.z), Vector3(crossSize, crossSize, 0.0f), drawn);
    DebugDraw::DrawRay(Vector3(spot.x - half, spot.y + half, spot.z), Vector3(crossSize, -crossSize, 0.0f), drawn);
}

void GizmosDrawer::DrawRectangle(const Vector3& position, const Vector3& size, const Color& color) {
    // Depth only moves the plane: position.z 1 with size.z 4 draws at z = 3.
    DrawLoop(RectangleCorners(position, size, position.z + size.z / 2.0f), OrWhite(color));
}

void GizmosDrawer::DrawRectangle(const engine::Rect& /*rectangle*/, const Color& /*color*/) {}

void GizmosDrawer::DrawPoint(const Vector3& position, float size, const Color& color) {
    const Color drawn = OrWhite(color);
    const Vector3 up = position + Vector3(0.0f, size, 0.0f);
    const Vector3 down = position - Vector3(0.0f, size, 0.0f);
    const Vector3 right = position + Vector3(size, 0.0f, 0.0f);
    const Vector3 left = position - Vector3(size, 0.0f, 0.0f);
    const Vector3 front = position + Vector3(0.0f, 0.0f, size);
    const Vector3 back = position - Vector3(0.0f, 0.0f, size);
    // Each pair of the six points appears once: 6 * 5 / 2 = 15.
    const std::array<std::array<Vector3, 2>, 15> lines{{
        {up, down},
        {right, left},
        {front, back},  // the axes
        {up, right},
        {up, left},
        {up, front},
        {up, back},
        {down, right},
        {down, left},
        {down, front},
        {down, back},
        {front, right},
        {front, left},
        {back, right},
        {back, left},
    }};
    for (const auto& line : lines) DebugDraw::DrawLine(line[0], line[1], drawn);
}

void GizmosDrawer::DrawRay(const engine::Ray& ray, float length, const Color& color, float duration, bool depthTest) {
    // The direction is not normalised in this call, so the drawn length is length times the
    // direction's own length.
    DebugDraw::DrawRay(ray.origin, ray.direction * length, OrWhite(color), duration, depthTest);
}

void GizmosDrawer::DrawGizmoPoint(const Vector3& position, float size, const Color& color) {
    engine::Gizmos::SetColor(color);
    engine::Gizmos::DrawWireSphere(position, size);
}

void GizmosDrawer::DrawHandlesBounds(const engine::Bounds& /*bounds*/, const Color& /*color*/) {}

void GizmosDrawer::DrawSolidRectangle(const Vector3& /*position*/, const Vector3& /*size*/,
                                      const Color& /*borderColor*/, const Color& /*solidColor*/) {}

void GizmosDrawer::DrawCube(const Vector3& position, const Color& color, const Vector3& size) {
    // Both faces list their corners in the same order, so equal indexes differ only in z and the
    // last loop can join them pairwise.
    const auto plusZ = RectangleCorners(position, size, position.z + size.z / 2.0f);
    const auto minusZ = RectangleCorners(position, size, position.z - size.z / 2.0f);
    DrawLoop(plusZ, color);
    DrawLoop(minusZ, color);
    for (size_t i = 0; i < plusZ.size(); ++i) DebugDraw::DrawLine(plusZ[i], minusZ[i], color);
}

void GizmosDrawer::DrawGizmoCube(const engine::Transform& transform, const Vector3& offset, const Vector3& cubeSize,
                                 bool wireOnly) {
    // With this matrix, offset and cubeSize are in the transform's local space: a scale of 2
    // doubles the drawn box.
    engine::Gizmos::SetMatrix(transform.LocalToWorldMatrix());
    if (wireOnly)
        engine::Gizmos::DrawWireCube(offset, cubeSize);
    else
        engine::Gizmos::DrawCube(offset, cubeSize);
}

}  // namespace Mosskit
