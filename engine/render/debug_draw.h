#pragma once

#include "engine/core/world_system.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class World;

enum class DebugDrawKind : int32_t {
    Line = 0,         // start to end
    Ray = 1,          // from start along `end` (a vector: the ray's length is its length)
    GizmoColor = 2,   // the gizmo colour was set to `color`
    GizmoMatrix = 3,  // the gizmo matrix was set to `matrix`
    WireSphere = 4,   // centre `start`, `radius`
    WireCube = 5,     // centre `start`, size `end`
    Cube = 6,         // solid; centre `start`, size `end`
};

// One debug-drawing call, as recorded. Lines and rays carry their own colour, lifetime and depth
// test; gizmo shapes carry the gizmo colour and matrix in force when they were drawn.
struct DebugDrawEntry {
    DebugDrawKind kind = DebugDrawKind::Line;
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    float radius = 0.0f;
    Color color = Color::white;
    float duration = 0.0f;  // seconds of unscaled time; 0 = until the end of this frame
    bool depthTest = true;
    glm::mat4 matrix{1.0f};
    float drawnAt = 0.0f;  // unscaled time of the call
};

// Headless debug drawing: a built app shows nothing, so the world's recorder keeps what was asked
// for, in call order, for tools and tests to read. An entry leaves the record at the end of the
// first frame by which its duration has passed (gizmo calls at the end of their frame), so a
// long run keeps only what would still be on screen. The static calls act on the current world.
class DebugDraw final : public WorldSystem {
public:
    explicit DebugDraw(World& world);

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0.0f, bool depthTest = true);
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0.0f, bool depthTest = true);

    const std::vector<DebugDrawEntry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

    void OnEndOfFrame() override;

private:
    friend class Gizmos;
    static DebugDraw& Current();
    void Record(DebugDrawEntry entry);

    std::vector<DebugDrawEntry> _entries;
    Color _gizmoColor = Color::white;
    glm::mat4 _gizmoMatrix{1.0f};
};

// The gizmo state and shapes of the current world, recorded by its DebugDraw. The colour starts
// white and the matrix as the identity with each world.
class Gizmos final {
public:
    Gizmos() = delete;

    static Color GetColor();
    static void SetColor(const Color& color);
    static glm::mat4 GetMatrix();
    static void SetMatrix(const glm::mat4& matrix);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    static void DrawCube(const Vector3& center, const Vector3& size);
};

}  // namespace engine
