#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {
class Transform;
}

namespace Mosskit {

// Debugging shapes drawn with the engine's debug lines and gizmos (engine::DebugDraw, which records
// them headless). The operations whose colour defaults to transparent black draw in opaque white
// when given it (by the engine's colour equality); the others draw in the colour given. A
// direction is zero when its squared length is below 1e-10.
class GizmosDrawer final {
public:
    GizmosDrawer() = delete;

    // One ray from origin along the direction normalised, times arrowLength. The head length is
    // accepted but no head is drawn (DrawArrowEnd draws one). Nothing for a zero direction.
    static void DrawArrow(const engine::Vector3& origin, const engine::Vector3& direction, float arrowLength = 1.0f,
                          float arrowHeadLength = 0.2f, const engine::Color& color = engine::Color::clear);
    // Four head rays of arrowHeadLength from arrowEndPosition + direction, turned arrowHeadAngle
    // degrees up, down, right and left off the way back along the direction. Nothing for a zero
    // direction.
    static void DrawArrowEnd(const engine::Vector3& arrowEndPosition, const engine::Vector3& direction,
                             const engine::Color& color, float arrowHeadLength = 0.25f, float arrowHeadAngle = 40.0f);
    // An X of two rays in the x-y plane, crossSize wide, centred on spot.
    static void DrawCross(const engine::Vector3& spot, float crossSize = 1.0f,
                          const engine::Color& color = engine::Color::clear);
    // The four sides of an axis-aligned rectangle in the x-y plane at position.z + size.z / 2.
    static void DrawRectangle(const engine::Vector3& position, const engine::Vector3& size,
                              const engine::Color& color = engine::Color::clear);
    // Drawn only by editor tooling: nothing here.
    static void DrawRectangle(const engine::Rect& rectangle, const engine::Color& color);
    // Fifteen lines between the six points at `size` along each axis: the three axes, then the
    // twelve edges of the octahedron.
    static void DrawPoint(const engine::Vector3& position, float size = 1.0f,
                          const engine::Color& color = engine::Color::clear);
    // A ray from the ray's origin along its direction times length, kept for duration seconds.
    static void DrawRay(const engine::Ray& ray, float length = 1.0f, const engine::Color& color = engine::Color::clear,
                        float duration = 0.0f, bool depthTest = true);
    // Sets the gizmo colour, then a wire sphere of radius size.
    static void DrawGizmoPoint(const engine::Vector3& position, float size, const engine::Color& color);
    // Drawn only by editor tooling: nothing here.
    static void DrawHandlesBounds(const engine::Bounds& bounds, const engine::Color& color);
    // Drawn only by editor tooling: nothing here.
    static void DrawSolidRectangle(const engine::Vector3& position, const engine::Vector3& size,
                                   const engine::Color& borderColor, const engine::Color& solidColor);
    // The twelve edges of an axis-aligned box: the face at +z, the face at -z, then the edges
    // joining them.
    static void DrawCube(const engine::Vector3& position, const engine::Color& color, const engine::Vector3& size);
    // Sets the gizmo matrix to the transform's local-to-world matrix, then a wire or solid box at
    // offset in the gizmo colour then in force.
    static void DrawGizmoCube(const engine::Transform& transform, const engine::Vector3& offset,
                              const engine::Vector3& cubeSize, bool wireOnly);
};

}  // namespace Mosskit
