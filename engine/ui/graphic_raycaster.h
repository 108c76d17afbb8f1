#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Marks a canvas whose graphics take pointer events: while it is enabled, the EventSystem's hit
// test counts the graphics whose nearest canvas is the one on this object. Without it (or with it
// disabled) those graphics are drawn but the pointer passes through them.
class GraphicRaycaster final : public Behaviour {};

}  // namespace engine
