/*
 * Feeds drags and hand-made pointer events to a SwipeZone and records the swipes and presses it
 * reports. On release, the distance from the press point decides between a swipe, a press and
 * nothing, and the angle decides the swipe's direction. The zone also handles at most one release
 * per frame, which the second test checks by calling its handlers directly.
 */
#include "framework/ui/swipe_zone.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/support/ui_fixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vector2;
using Mosskit::SwipeZone;
using Direction = SwipeZone::ESwipeDirection;

class SwipeZoneTest : public testing_support::UiFixture {
protected:
    SwipeZoneTest() {
        // 800 units on a side, so a drag of up to 60 from the centre still ends inside the zone.
        engine::Image* image = MakeImage("Zone", MakeCanvas()->transform(), kCentre, {800.0f, 800.0f});
        zone = image->gameObject()->AddComponent<SwipeZone>();
        zone->OnZoneSwiped.Add([this](Direction direction) { swipes.push_back(direction); });
        zone->OnZonePressed.Add([this] { ++presses; });
    }

    static constexpr Vector2 kCentre{960.0f, 540.0f};
    SwipeZone* zone = nullptr;
    std::vector<Direction> swipes;
    int presses = 0;
};

TEST_F(SwipeZoneTest, ReleaseDistanceTellsASwipeFromAPress) {
    // Both limits are strict: more than 50 is a swipe, less than 10 is a press, and 10 to 50
    // inclusive gives neither. The tests do not set these lengths, so they are the component's
    // defaults.
    struct Case {
        const char* why;
        Vector2 drag;
        std::vector<Direction> swipes;
        int presses;
    } cases[] = {
        {"up", {0, 60}, {Direction::Up}, 0},
        {"down", {0, -60}, {Direction::Down}, 0},
        {"left", {-60, 0}, {Direction::Left}, 0},
        {"right", {60, 0}, {Direction::Right}, 0},
        {"a short drag is a press", {5, 0}, {}, 1},
        {"between the two lengths: neither", {30, 0}, {}, 0},
        {"exactly the swipe length is no swipe", {0, 50}, {}, 0},
        {"exactly the press length is no press", {10, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        swipes.clear();
        presses = 0;
        ASSERT_TRUE(Driver().Drag(zone->gameObject(), kCentre + c.drag));
        EXPECT_EQ(swipes, c.swipes);
        EXPECT_EQ(presses, c.presses);
    }
}

TEST_F(SwipeZoneTest, OnlyOneReleaseIsHandledPerFrameAndFrameZeroCountsAsHandled) {
    engine::PointerEventData down;
    down.position = {0.0f, 0.0f};
    engine::PointerEventData up;
    up.position = {0.0f, 100.0f};
    // This one press serves all the releases below: its start point is kept, so each handled
    // release again measures 100 units upwards.
    zone->OnPointerDown(down);

    zone->OnPointerUp(up);
    EXPECT_TRUE(swipes.empty()) << "frame 0 equals the initial stamp";

    Step();
    zone->OnPointerUp(up);
    // Same frame as the release before it, so it is dropped and the list keeps a single entry.
    zone->OnPointerUp(up);
    EXPECT_EQ(swipes, std::vector<Direction>{Direction::Up});

    // A new frame lets the next release through, even without another press.
    Step();
    zone->OnPointerUp(up);
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(SwipeZoneTest, AngleToSwipeDirectionBoundaries) {
    // Angles are in degrees, and each range includes its lower edge but not its upper one: 44.99
    // is Right and 45 is Up. Right covers two ranges, from 315 up to the full turn and from 0 to
    // 45. Ordered comparisons with NaN are false, so it fits no range and gives None.
    struct Case {
        float angle;
        Direction direction;
    } cases[] = {
        {0.0f, Direction::Right},
        {44.99f, Direction::Right},
        {45.0f, Direction::Up},
        {134.99f, Direction::Up},
        {135.0f, Direction::Left},
        {224.99f, Direction::Left},
        {225.0f, Direction::Down},
        {314.99f, Direction::Down},
        {315.0f, Direction::Right},
        {359.99f, Direction::Right},
        {std::numeric_limits<float>::quiet_NaN(), Direction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(SwipeZone::AngleToSwipeDirection(c.angle), c.direction);
    }
}

}  // namespace
