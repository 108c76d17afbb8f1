/*
 * Turns drawing calls into entries appended to the current world's recorder, and drops them as
 * they expire. Lines, rays and gizmo calls all pass through Record, which stamps the time that
 * OnEndOfFrame later measures from. Gizmo colour and matrix live on the recorder, so a shape takes
 * whatever was set last before it.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

DebugDraw::DebugDraw(World& /*world*/) {}

DebugDraw& DebugDraw::Current() { return World::Current().System<DebugDraw>(); }

void DebugDraw::Record(DebugDrawEntry entry) {
    // Must be the same clock that OnEndOfFrame reads, or durations would be measured wrongly.
    entry.drawnAt = Time::UnscaledTime();
    _entries.push_back(entry);
}

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    DebugDrawEntry entry;
    entry.kind = DebugDrawKind::Line;
    entry.start = start;
    entry.end = end;
    entry.color = color;
    entry.duration = duration;
    entry.depthTest = depthTest;
    Current().Record(entry);
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                        bool depthTest) {
    DebugDrawEntry entry;
    entry.kind = DebugDrawKind::Ray;
    entry.start = start;
    // Stored as given, not added to `start`: a ray from (1, 0, 0) along (0, 2, 0) keeps (0, 2, 0)
    // and reaches (1, 2, 0).
    entry.end = direction;
    entry.color = color;
    entry.duration = duration;
    entry.depthTest = depthTest;
    Current().Record(entry);
}

void DebugDraw::OnEndOfFrame() {
    const float now = Time::UnscaledTime();
    // With duration 0 the test holds at once, so the entry goes at this frame's end. One drawn at
    // 2.0 for 0.5 s stays at 2.4 and goes at the first frame end at 2.5 or later.
    std::erase_if(_entries, [now](const DebugDrawEntry& entry) { return now - entry.drawnAt >= entry.duration; });
}

namespace {
// Copies the colour and matrix, so later changes leave recorded shapes alone. Duration stays at
// its default of 0.
DebugDrawEntry GizmoShape(DebugDrawKind kind, const Vector3& center, const Vector3& size, float radius) {
    DebugDrawEntry entry;
    entry.kind = kind;
    entry.start = center;
    entry.end = size;
    entry.radius = radius;
    entry.color = Gizmos::GetColor();
    entry.matrix = Gizmos::GetMatrix();
    return entry;
}
}  // namespace

Color Gizmos::GetColor() { return DebugDraw::Current()._gizmoColor; }

void Gizmos::SetColor(const Color& color) {
    DebugDraw& recorder = DebugDraw::Current();
    // The state outlives its entry: the record of this call expires, but the colour holds for
    // later frames until set again.
    recorder._gizmoColor = color;
    DebugDrawEntry entry;
    entry.kind = DebugDrawKind::GizmoColor;
    entry.color = color;
    entry.matrix = recorder._gizmoMatrix;
    recorder.Record(entry);
}

glm::mat4 Gizmos::GetMatrix() { return DebugDraw::Current()._gizmoMatrix; }

void Gizmos::SetMatrix(const glm::mat4& matrix) {
    DebugDraw& recorder = DebugDraw::Current();
    recorder._gizmoMatrix = matrix;
    DebugDrawEntry entry;
    entry.kind = DebugDrawKind::GizmoMatrix;
    entry.color = recorder._gizmoColor;
    entry.matrix = matrix;
    recorder.Record(entry);
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    DebugDraw::Current().Record(GizmoShape(DebugDrawKind::WireSphere, center, Vector3(0.0f), radius));
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
    DebugDraw::Current().Record(GizmoShape(DebugDrawKind::WireCube, center, size, 0.0f));
}

void Gizmos::DrawCube(const Vector3& center, const Vector3& size) {
    DebugDraw::Current().Record(GizmoShape(DebugDrawKind::Cube, center, size, 0.0f));
}

}  // namespace engine
