#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

// The part of the screen through which a UI object is seen and hit. A scroll view shows its
// content, and everything below it, only inside its viewport; inside nested scroll views the
// viewports intersect. Outside every scroll view nothing is clipped. Only scroll views above the
// object count (content kept elsewhere is not clipped), and a disabled ScrollRect still clips: it
// stops the scrolling, not the viewport. Read from the positions of the last layout pass.
class ViewportClip final {
public:
    static ViewportClip Of(const GameObject* object);

    // Half-open, like a rect's own hit test.
    bool Contains(Vector2 screenPoint) const;
    // Whether any of the screen rectangle lies inside; touching an edge is not enough.
    bool Shows(const engine::Rect& screenRect) const;

private:
    void Narrow(const engine::Rect& viewport);

    bool _clipped = false;
    engine::Rect _area;  // in screen pixels, when clipped; may be empty
};

}  // namespace engine
