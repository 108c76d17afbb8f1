/*
 * Builds UI objects in layers: a button starts as an image, and an image starts as a rect, so
 * placement is decided in one place, MakeRect. Callers need a canvas first, to pass its transform
 * as the parent.
 */
#include "tests/support/ui_fixture.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

engine::Canvas* UiFixture::MakeCanvas(std::string name, int sortingOrder) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(std::move(name));
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* UiFixture::MakeRect(std::string name, engine::Transform* parent, engine::Vector2 centre,
                                           engine::Vector2 size) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent);
    // The cast holds because CreateWith gave the object a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    // With both anchors on one point, the size delta is the rect's full size, whatever the
    // parent's size. Centre (300, 100) with size (200, 80) covers x 200 to 400 and y 60 to 140.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return rect;
}

engine::Image* UiFixture::MakeImage(std::string name, engine::Transform* parent, engine::Vector2 centre,
                                    engine::Vector2 size) {
    return MakeRect(std::move(name), parent, centre, size)->gameObject()->AddComponent<engine::Image>();
}

engine::Button* UiFixture::MakeButton(std::string name, engine::Transform* parent, engine::Vector2 centre,
                                      engine::Vector2 size) {
    engine::Image* image = MakeImage(std::move(name), parent, centre, size);
    return image->gameObject()->AddComponent<engine::Button>();
}

engine::UiDriver& UiFixture::Driver() {
    // Built on first use and then kept, so later calls in a test continue with the same driver.
    // The first call must come before TearDown, which resets the world.
    if (!_driver) _driver = std::make_unique<engine::UiDriver>(world());
    return *_driver;
}

}  // namespace testing_support
