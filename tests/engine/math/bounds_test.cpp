#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BoundsTest, ConstructorTakesSizeAndFacesCount) {
    const Bounds box({1, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Min(), Vector3(0, -2, -3));
    EXPECT_EQ(box.Max(), Vector3(2, 2, 3));
    EXPECT_TRUE(box.Contains({2, 2, 3}));
    EXPECT_FALSE(box.Contains({2.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds({3, 0, 0}, {2, 2, 2}))) << "touching faces intersect";
    EXPECT_FALSE(box.Intersects(Bounds({3.5f, 0, 0}, {2, 2, 2})));
}

TEST(BoundsTest, EncapsulateAndExpandGrow) {
    Bounds box;
    box.Encapsulate(Vector3(2, -2, 4));
    EXPECT_EQ(box.Min(), Vector3(0, -2, 0)) << "a default box keeps the origin";
    EXPECT_EQ(box.Max(), Vector3(2, 0, 4));
    box.Encapsulate(Bounds({0, 0, 10}, {2, 2, 2}));
    EXPECT_EQ(box.Max(), Vector3(2, 1, 11));
    box.Expand(2.0f);
    EXPECT_EQ(box.Min(), Vector3(-2, -3, -1));
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(box.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    EXPECT_EQ(box.ClosestPoint({4, 5, 0}), Vector3(1, 1, 0));
    EXPECT_EQ(box.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace engine
