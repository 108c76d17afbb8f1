/*
 * Checks that the manager keeps one pool per template, whether the pool was laid out in the scene
 * or made on demand. TryInitPool and GetPooledObject share the same pools, so a pool made by one
 * is found by the other. The number of "Create pool" log entries tells a new pool from a reused
 * one.
 */
#include "game/combat/level_pool_manager.h"

#include "engine/content/resources.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::LevelPoolManager;

class LevelPoolManagerTest : public testing_support::WorldFixture {
protected:
    // The last part of the path is the name that shows up in the log: "Test/EnemyBullet" gives
    // "Create pool EnemyBullet".
    const engine::Template* RegisterCopy(std::string path) {
        engine::Resources::RegisterTemplate(
            path, [](engine::GameObject& root, const nlohmann::json&) { root.AddComponent<Mosskit::PooledObject>(); });
        return engine::Resources::LoadTemplate(path);
    }

    // A pool laid out in the scene under `parent`.
    static Mosskit::Pool* LayOutPool(engine::GameObject* parent, std::string name, const engine::Template* original) {
        auto* pool = engine::GameObject::Create(std::move(name), parent->transform())->AddComponent<Mosskit::Pool>();
        pool->_objectToPool = original;
        return pool;
    }
};

TEST_F(LevelPoolManagerTest, TryInitPoolMakesOnePoolPerTemplateAndLogsOnce) {
    const auto* bullet = RegisterCopy("Test/EnemyBullet");
    auto* manager = Spawn<LevelPoolManager>("LevelPoolManager");

    Mosskit::Pool* first = manager->TryInitPool(*bullet, 5);
    Mosskit::Pool* second = manager->TryInitPool(*bullet, 9);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->IdleObjects().size(), 5u);  // the second size is ignored
    EXPECT_EQ(first->transform()->Parent(), manager->transform());
    EXPECT_EQ(log().Count("Create pool EnemyBullet"), 1);
}

TEST_F(LevelPoolManagerTest, GetPooledObjectMakesAPoolOfOneOnFirstUse) {
    const auto* effect = RegisterCopy("Test/Flash");
    auto* manager = Spawn<LevelPoolManager>("LevelPoolManager");

    Mosskit::PooledObject* copy = manager->GetPooledObject(*effect);

    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject()->ActiveSelf());
    // The pool already exists, so the size 3 has no effect and the log still holds a single
    // creation.
    EXPECT_EQ(copy->Pool(), manager->TryInitPool(*effect, 3));
    EXPECT_EQ(log().Count("Create pool Flash"), 1);
}

TEST_F(LevelPoolManagerTest, LaidOutPoolsServeTheirTemplatesAndADuplicateKeepsTheFirst) {
    const auto* rocket = RegisterCopy("Test/Rocket");
    // Suspended until both pools have their template and the manager is added; the manager then
    // starts with the whole layout in place.
    auto* root = engine::GameObject::CreateSuspended("LevelPoolManager");
    auto* first = LayOutPool(root, "RocketPool", rocket);
    auto* duplicate = LayOutPool(root, "RocketPool2", rocket);
    auto* manager = root->AddComponent<LevelPoolManager>();
    root->Resume();

    // Of two pools for one template, the one laid out first under the manager wins.
    EXPECT_EQ(manager->TryInitPool(*rocket, 5), first);
    EXPECT_NE(first, duplicate);
    EXPECT_TRUE(log().Contains("[LevelPoolManager] Duplicate pool of Rocket: RocketPool2 is not used"));
    EXPECT_EQ(log().CountContaining("Create pool"), 0);
}

TEST_F(LevelPoolManagerTest, PoolDestroyedFromOutsideIsMadeAgain) {
    const auto* bullet = RegisterCopy("Test/Bullet");
    auto* manager = Spawn<LevelPoolManager>("LevelPoolManager");
    // The pool is destroyed without telling the manager, so the next call must not hand back the
    // pool it made before.
    engine::DestroyImmediate(manager->TryInitPool(*bullet, 1)->gameObject());

    EXPECT_NE(manager->TryInitPool(*bullet, 1), nullptr);
    EXPECT_EQ(log().Count("Create pool Bullet"), 2);
}

}  // namespace
