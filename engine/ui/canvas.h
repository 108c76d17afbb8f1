#pragma once

#include "engine/core/behaviour.h"

#include <cstdint>

namespace engine {

class RectTransform;

enum class CanvasRenderMode : int32_t { ScreenSpaceOverlay };

// The root of a UI tree, on an object with a RectTransform. A root canvas (no canvas above it)
// draws over the screen: its rectangle is driven to fill the screen, at scale factor 1, so world
// units are screen pixels. Root canvases draw in sortingOrder, ties in hierarchy order, higher on
// top; a canvas nested inside another draws in its root's hierarchy order. A disabled canvas hides
// everything below it. Only graphics whose nearest canvas carries an enabled GraphicRaycaster
// take pointer events. Enabled canvases are known to the world's EventSystem.
class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;  // root canvases only

    CanvasRenderMode RenderMode() const { return CanvasRenderMode::ScreenSpaceOverlay; }
    float ScaleFactor() const { return 1.0f; }
    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* RootCanvas() const;
    // Null when the object was made with a plain Transform (the canvas then lays nothing out).
    RectTransform* Rect() const;

    // Drives a root canvas's rectangle to the screen and lays out every rect below it.
    void UpdateLayout();
    // The layout pass for every enabled canvas of the world, as the frame does before pointer events.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
