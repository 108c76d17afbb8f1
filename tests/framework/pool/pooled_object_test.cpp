/*
 * Follows a pooled copy through its life: going back to its pool, having no pool, losing its pool,
 * and raising its events. Tests build a pool from a template, take or look up a copy, then act on
 * the copy or on the pool's game object. Where something is destroyed, the world is stepped before
 * the result is checked.
 */
#include "framework/pool/pooled_object.h"

#include "tests/framework/pool/pool_fixture.h"

namespace {

using Mosskit::Pool;
using Mosskit::PooledObject;
using pool_testing::Shell;
using Names = std::vector<std::string>;

class PooledObjectTest : public pool_testing::PoolFixture {};

TEST_F(PooledObjectTest, ReturnToPoolGoesBackToItsPool) {
    Pool* pool = Pool::CreatePool(true, true, 1, shell);
    Shell* copy = Get(pool);

    copy->ReturnToPool();

    EXPECT_EQ(pool->IdleObjects(), std::vector<PooledObject*>{copy});
    EXPECT_EQ(copy->returns, 1);
}

TEST_F(PooledObjectTest, WithoutAPoolItDestroysItself) {
    auto* loose = Spawn<PooledObject>("Loose");
    // The ref reads false once its object is gone, so the last check needs no raw pointer to a
    // destroyed object.
    engine::Ref<PooledObject> ref(loose);

    loose->ReturnToPool();
    Step();

    EXPECT_EQ(log().Messages(), Names{"Pool is null => Destroy!"});
    EXPECT_FALSE(ref);
}

TEST_F(PooledObjectTest, PoolCanBeSetOnlyOnce) {
    Pool* owner = Pool::CreatePool(true, true, 1, shell);
    Pool* other = Pool::CreatePool(false, true, 0, shell);
    Shell* copy = Get(owner);

    copy->SetPool(other);

    EXPECT_EQ(log().Messages(), Names{"[Shell(Clone)_0] Cannot set pool, because it had already set"});
    EXPECT_EQ(copy->Pool(), owner);
}

TEST_F(PooledObjectTest, DestroyedPoolCountsAsUnset) {
    // Two copies, so that one is still idle after Get has taken the other.
    Pool* owner = Pool::CreatePool(true, true, 2, shell);
    Shell* copy = Get(owner);
    engine::Ref<PooledObject> idle(owner->IdleObjects()[0]);
    // Detached first: a copy left under the pool's object would be destroyed with it.
    copy->transform()->SetParent(nullptr);

    engine::Destroy(owner->gameObject());
    Step();

    EXPECT_FALSE(idle);  // idle copies go with the pool's object
    EXPECT_EQ(copy->Pool(), nullptr);
    Pool* next = Pool::CreatePool(false, true, 0, shell);
    // The set-only-once rule does not block this call, because the destroyed owner already reads
    // as null.
    copy->SetPool(next);
    EXPECT_EQ(copy->Pool(), next);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PooledObjectTest, CopyOutlivingItsPoolDestroysItselfOnReturn) {
    Pool* owner = Pool::CreatePool(true, true, 1, shell);
    Shell* copy = Get(owner);
    engine::Ref<Shell> ref(copy);
    copy->transform()->SetParent(nullptr);
    engine::Destroy(owner->gameObject());
    Step();

    copy->ReturnToPool();
    Step();

    EXPECT_EQ(log().Messages(), Names{"Pool is null => Destroy!"});
    EXPECT_FALSE(ref);
}

TEST_F(PooledObjectTest, DefaultHooksRaiseTheEvents) {
    engine::Resources::RegisterTemplate(
        "Pool/Plain", [](engine::GameObject& root, const nlohmann::json&) { root.AddComponent<PooledObject>(); });
    Pool* pool = Pool::CreatePool(true, true, 1, engine::Resources::LoadTemplate("Pool/Plain"));
    // The only copy is idle, so GetPooledObject below must hand out the one that carries these
    // handlers.
    PooledObject* copy = pool->IdleObjects()[0];
    Names trace;
    copy->EventOnSpawnedFromPool.Add([&] { trace.push_back("spawned"); });
    copy->EventOnBeforeReturnPool.Add([&] { trace.push_back("returning"); });

    pool->GetPooledObject();
    pool->ReturnToPool(copy);

    EXPECT_EQ(trace, (Names{"spawned", "returning"}));
}

}  // namespace
