/*
 * Resizes a UI image through one chosen dimension and checks that the other follows the
 * proportions of its sprite. The image finds its sprite by name, so each case assigns a name and
 * then calls the helpers. Where no proportions can be had, the size must stay as it was.
 */
#include "framework/core/image_extension.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "tests/support/ui_fixture.h"

#include <functional>

namespace {

using engine::Image;
using engine::Vector2;
using Mosskit::ImageExtension;

// The registered sizes cover a wide sprite, a tall one and one whose width is zero.
class ImageExtensionTest : public testing_support::UiFixture {
protected:
    ImageExtensionTest() {
        engine::Sprite::Register("Flag_Wide", {200, 100});
        engine::Sprite::Register("Soldier_Tall", {100, 300});
        engine::Sprite::Register("Broken", {0, 100});
    }
    // The final pair is the starting size, (70, 70), which the test without a usable sprite
    // expects to find untouched.
    Image* image = MakeImage("Icon", MakeCanvas()->transform(), {300, 300}, {70, 70});
};

// The missing side is the given side times the sprite's ratio: width 120 on a 200 by 100 sprite
// gives height 60, and height 60 on a 100 by 300 sprite gives width 20.
TEST_F(ImageExtensionTest, SizeFollowsTheSpritesProportions) {
    using Op = std::function<void(Image&)>;
    struct Case {
        const char* why;
        const char* sprite;
        Op op;
        Vector2 expected;
    } cases[] = {
        {"landscape by width", "Flag_Wide", [](Image& i) { ImageExtension::SetSizeByWidth(i, 120); }, {120, 60}},
        {"landscape by height", "Flag_Wide", [](Image& i) { ImageExtension::SetSizeByHeight(i, 90); }, {180, 90}},
        {"portrait by width", "Soldier_Tall", [](Image& i) { ImageExtension::SetSizeByWidth(i, 50); }, {50, 150}},
        {"portrait by height", "Soldier_Tall", [](Image& i) { ImageExtension::SetSizeByHeight(i, 60); }, {20, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        image->sprite = c.sprite;
        c.op(*image);
        EXPECT_FLOAT_EQ(image->Rect()->SizeDelta().x, c.expected.x);
        EXPECT_FLOAT_EQ(image->Rect()->SizeDelta().y, c.expected.y);
        // The same shape as the sprite at its native size.
        const Vector2 native = image->FindSprite()->size;
        EXPECT_FLOAT_EQ(c.expected.y / c.expected.x, native.y / native.x);
    }
}

// An empty or unregistered name is passed over without this warning. A sprite of zero width is
// reported once per setter, hence two warnings, since its ratio cannot be used to derive a side.
TEST_F(ImageExtensionTest, AnImageWithoutAUsableSpriteKeepsItsSize) {
    struct Case {
        const char* sprite;
        int warnings;
    } cases[] = {{"", 0}, {"Not_Registered", 0}, {"Broken", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        log().Clear();
        image->sprite = c.sprite;
        ImageExtension::SetSizeByWidth(*image, 120);
        ImageExtension::SetSizeByHeight(*image, 90);
        EXPECT_EQ(image->Rect()->SizeDelta(), Vector2(70, 70));
        EXPECT_EQ(log().Count("[Icon] The sprite Broken has no area to take proportions from"), c.warnings);
    }
}

TEST_F(ImageExtensionTest, SetAlphaKeepsTheColour) {
    image->color = {0.9f, 0.1f, 0.3f, 1.0f};
    ImageExtension::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, engine::Color(0.9f, 0.1f, 0.3f, 0.5f));
}

}  // namespace
