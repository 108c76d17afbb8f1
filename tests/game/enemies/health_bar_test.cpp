/*
 * Drives a health bar through ratio changes and reads its two fills by their x scale. The red fill
 * jumps to the new ratio, while the orange one waits 30 frames and then shrinks to it over another
 * 30 by a tween. Further cases cover a hit during that trail, clamping, hiding, the loss of a fill
 * and the turn towards the aim camera.
 */
#include "game/enemies/health_bar.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "tests/game/player/camera_rig_fixture.h"

#include <gtest/gtest.h>

namespace corvane_testing {
namespace {

using Corvane::HealthBar;

// A hidden bar with its red and orange fills, full, in a level with the aim camera rig.
class HealthBarTest : public CameraRigFixture {
protected:
    HealthBarTest() {
        auto* object = engine::GameObject::Create("HealthBar");
        // Starts inactive, so a test that finds the bar shown knows that SetHealthRatio did it.
        object->SetActive(false);
        bar = object->AddComponent<HealthBar>();
        bar->_redTf = engine::GameObject::Create("Red", object->transform())->transform();
        bar->_orangeTf = engine::GameObject::Create("Orange", object->transform())->transform();
    }

    float RedX() const { return bar->_redTf->LocalScale().x; }
    float OrangeX() const { return bar->_orangeTf->LocalScale().x; }
    bool Shown() const { return bar->gameObject()->ActiveSelf(); }

    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, RedDropsAtOnceAndOrangeFollowsAfterTheDelayOverItsDuration) {
    bar->SetHealthRatio(0.6f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(RedX(), 0.6f);
    EXPECT_EQ(OrangeX(), 1.0f);

    Step(30);  // 0.5 s: the wait is over, the trail has not moved yet
    EXPECT_EQ(OrangeX(), 1.0f);
    Step(15);  // halfway, linear
    EXPECT_NEAR(OrangeX(), 0.8f, 1e-4f);
    Step(15);
    EXPECT_EQ(OrangeX(), 0.6f);
    EXPECT_EQ(RedX(), 0.6f);
    EXPECT_EQ(bar->_orangeTf->LocalScale().y, 1.0f);
}

TEST_F(HealthBarTest, SecondHitDuringTheTrailRestartsItFromWhereItWas) {
    bar->SetHealthRatio(0.6f);
    // 30 frames of waiting plus 15 of 30 trailing: halfway from 1.0 to 0.6 is 0.8.
    Step(45);
    const float reached = OrangeX();
    ASSERT_NEAR(reached, 0.8f, 1e-4f);

    bar->SetHealthRatio(0.2f);
    EXPECT_EQ(RedX(), 0.2f);
    // One frame short of the new wait. Had the first trail kept running, orange would be near 0.6
    // by now.
    Step(29);  // a fresh wait: the old trail is gone, not finished
    EXPECT_EQ(OrangeX(), reached);
    Step(16);
    // 45 frames after the second hit the new trail is halfway: (0.8 + 0.2) / 2 = 0.5.
    EXPECT_NEAR(OrangeX(), (reached + 0.2f) / 2.0f, 1e-4f);
    Step(15);
    EXPECT_EQ(OrangeX(), 0.2f);
}

TEST_F(HealthBarTest, RatioOutsideTheBarIsClamped) {
    bar->SetHealthRatio(1.5f);
    EXPECT_EQ(RedX(), 1.0f);
    bar->SetHealthRatio(-0.5f);
    EXPECT_EQ(RedX(), 0.0f);
    // Covers the wait and the trail, so orange has to end at the clamped 0 and not at -0.5.
    StepSeconds(1.0f);
    EXPECT_EQ(OrangeX(), 0.0f);
}

TEST_F(HealthBarTest, HideDeactivatesAndTheNextHitShowsAgain) {
    bar->SetHealthRatio(0.5f);
    bar->Hide();
    EXPECT_FALSE(Shown());
    bar->SetHealthRatio(0.4f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(RedX(), 0.4f);
}

TEST_F(HealthBarTest, TrailEndsWithTheOrangeFill) {
    const int before = engine::Tweens::ActiveTweenCount();
    bar->SetHealthRatio(0.5f);
    // Ten frames into the trail, so the tween is writing to the fill when it is destroyed.
    Step(40);
    engine::DestroyImmediate(bar->_orangeTf->gameObject());
    Step();
    // The tween has to go with its target; one left behind would keep the count above `before`.
    EXPECT_EQ(engine::Tweens::ActiveTweenCount(), before);
    EXPECT_EQ(RedX(), 0.5f);
}

TEST_F(HealthBarTest, FacesAlongTheAimCameraEveryFrame) {
    bar->SetHealthRatio(1.0f);
    // Turned well away from the camera first, so the check passes only if the frame itself turns
    // the bar.
    bar->transform()->SetRotation(engine::Euler({0.0f, 180.0f, 0.0f}));
    Operator().SetLocalRotation(engine::Euler({-20.0f, 10.0f, 0.0f}));
    Step();
    const engine::Vector3 cameraForward = Camera().transform()->Forward();
    EXPECT_LT(engine::Distance(bar->transform()->Forward(), cameraForward), 1e-4f);
}

TEST_F(HealthBarTest, WithoutAnAimCameraTheBarKeepsItsTurn) {
    // Removes the camera rig, so the bar has no camera to follow during its update.
    engine::DestroyImmediate(Controller().gameObject());
    bar->SetHealthRatio(1.0f);
    const engine::Quaternion turned = engine::Euler({0.0f, 45.0f, 0.0f});
    bar->transform()->SetRotation(turned);
    Step();
    EXPECT_EQ(bar->transform()->Rotation(), turned);
}

}  // namespace
}  // namespace corvane_testing
