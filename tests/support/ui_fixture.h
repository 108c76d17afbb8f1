#pragma once

#include "engine/math/vector.h"
#include "engine/ui/ui_driver.h"
#include "tests/support/world_fixture.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace testing_support {

// A world with UI builders and a UiDriver. The screen is the default 1920 x 1080. Rects made here
// are anchored at their parent's lower-left corner with a centred pivot, so `centre` is the rect's
// centre in the parent's pixels from that corner: in screen pixels, directly under a root canvas.
class UiFixture : public WorldFixture {
protected:
    // A root canvas with a GraphicRaycaster.
    engine::Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0);
    engine::RectTransform* MakeRect(std::string name, engine::Transform* parent, engine::Vector2 centre,
                                    engine::Vector2 size = {100.0f, 100.0f});
    engine::Image* MakeImage(std::string name, engine::Transform* parent, engine::Vector2 centre,
                             engine::Vector2 size = {100.0f, 100.0f});
    // An Image (the raycast target) and a Button on one object.
    engine::Button* MakeButton(std::string name, engine::Transform* parent, engine::Vector2 centre,
                               engine::Vector2 size = {200.0f, 80.0f});

    engine::UiDriver& Driver();

private:
    std::unique_ptr<engine::UiDriver> _driver;
};

}  // namespace testing_support
