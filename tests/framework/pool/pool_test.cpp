/*
 * Follows pooled copies through their life: filled as idle children, handed out, returned,
 * recycled or destroyed. The tests watch the idle and active lists, the hook counters of the Shell
 * copies and the captured log together, since a mistake in one often leaves the others looking
 * right. Destroyed objects are checked after Step().
 */
#include "framework/pool/pool.h"

#include "tests/framework/pool/pool_fixture.h"

namespace {

using Mosskit::Pool;
using Mosskit::PooledObject;
using pool_testing::Shell;
using Names = std::vector<std::string>;

class PoolTest : public pool_testing::PoolFixture {};

TEST_F(PoolTest, CreatedPoolFillsIdleChildrenNamedByIndex) {
    // The arguments are whether to fill now, whether to grow, the initial size and the template.
    // An optional fifth is the cap on idle copies.
    Pool* pool = Pool::CreatePool(true, true, 5, shell);

    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Name(), "Pool_Shell");
    EXPECT_EQ(pool->ObjectToPool(), shell);
    engine::GameObject* object = pool->gameObject();
    ASSERT_EQ(object->ChildCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        engine::GameObject* child = object->ChildAt(i);
        EXPECT_EQ(child->Name(), "Shell(Clone)_" + std::to_string(i));
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_EQ(child->GetComponent<Shell>()->Pool(), pool);
    }
    EXPECT_EQ(NamesOf(pool->IdleObjects()),
              (Names{"Shell(Clone)_0", "Shell(Clone)_1", "Shell(Clone)_2", "Shell(Clone)_3", "Shell(Clone)_4"}));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PoolTest, CreatePoolWithoutInitializeLeavesItEmpty) {
    Pool* pool = Pool::CreatePool(false, true, 5, shell);

    EXPECT_EQ(pool->gameObject()->ChildCount(), 0u);
    // The settings are stored even when filling is put off. A cap that was not given is kept as
    // -1.
    EXPECT_EQ(pool->_initPoolSize, 5);
    EXPECT_EQ(pool->_maxPoolSize, -1);
}

TEST_F(PoolTest, PoolPlacedInSceneFillsWhenItWakes) {
    // The object starts suspended so that the fields can be set before the pool wakes. Waking
    // fills it from whatever the fields hold then.
    auto* object = engine::GameObject::CreateSuspended("Shells");
    auto* pool = object->AddComponent<Pool>();
    pool->_initializeAtAwake = true;
    pool->_initPoolSize = 3;
    pool->_objectToPool = shell;
    EXPECT_EQ(object->ChildCount(), 0u);

    object->Resume();

    EXPECT_EQ(NamesOf(pool->IdleObjects()), (Names{"Shell(Clone)_0", "Shell(Clone)_1", "Shell(Clone)_2"}));
}

TEST_F(PoolTest, GetActivatesAndListsTheCopyBeforeItsSpawnHook) {
    Pool* pool = Pool::CreatePool(true, true, 2, shell);

    Shell* copy = Get(pool);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Shell(Clone)_0");
    EXPECT_EQ(copy->spawns, 1);
    // The spawn hook may rely on both: the copy is already active and already in the pool's active
    // list.
    EXPECT_TRUE(copy->activeAtSpawn);
    EXPECT_TRUE(copy->listedAtSpawn);
    EXPECT_EQ(NamesOf(pool->IdleObjects()), Names{"Shell(Clone)_1"});
}

TEST_F(PoolTest, ReturnUnlistsAndRunsTheHookBeforeDeactivating) {
    Pool* pool = Pool::CreatePool(true, true, 1, shell);
    Shell* copy = Get(pool);
    // Moved out of the pool's hierarchy, so that the parent check below proves the return puts it
    // back.
    copy->transform()->SetParent(nullptr);

    pool->ReturnToPool(copy);

    EXPECT_EQ(copy->returns, 1);
    // The return hook runs between unlisting and deactivation, so it still works on an active
    // object.
    EXPECT_TRUE(copy->activeAtReturn);
    EXPECT_FALSE(copy->listedAtReturn);
    EXPECT_FALSE(copy->gameObject()->ActiveSelf());
    EXPECT_EQ(copy->transform()->Parent(), pool->transform());
    EXPECT_EQ(pool->IdleObjects(), std::vector<PooledObject*>{copy});
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PoolTest, ExpansionNamesTheCopyByTheActiveCount) {
    Pool* pool = Pool::CreatePool(true, true, 3, shell);
    Shell* first = Get(pool);
    Get(pool);
    Get(pool);

    // Three copies are active when the fourth is made, hence _3. That makes four; forgetting one
    // brings the count back to three, and the next new copy gets the same name. Names are
    // therefore no unique key.
    EXPECT_EQ(Get(pool)->Name(), "Shell(Clone)_3");

    // The count, not a running number: with one copy forgotten the next name repeats.
    pool->ForgetActiveObject(first);
    EXPECT_EQ(Get(pool)->Name(), "Shell(Clone)_3");
}

TEST_F(PoolTest, UsedUpFixedPoolHandsOutItsOldestCopyAgain) {
    Pool* pool = Pool::CreatePool(true, false, 2, shell);
    Shell* older = Get(pool);
    Shell* newer = Get(pool);

    Shell* again = Get(pool);

    EXPECT_EQ(again, older);
    // The reused copy moves to the back, so repeated requests go round the copies in turn.
    EXPECT_EQ(pool->ActiveObjects(), (std::vector<PooledObject*>{newer, older}));
    EXPECT_EQ(older->spawns, 2);
    // Recycling runs the spawn hook again without a return hook. State that a copy resets only on
    // return would carry over, so a spawn hook must cope with a copy still in use.
    EXPECT_EQ(older->returns, 0);
    EXPECT_TRUE(older->gameObject()->ActiveSelf());
    EXPECT_EQ(pool->gameObject()->ChildCount(), 2u);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PoolTest, EmptyFixedPoolGivesNothing) {
    Pool* pool = Pool::CreatePool(true, false, 0, shell);

    // There is no idle copy, growth is off and no active copy can be recycled, so the caller gets
    // null and a log entry.
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(log().Messages(), Names{"[Pool_Shell] Cannot get PooledObject"});
}

TEST_F(PoolTest, CapDestroysReturnsOnlyForGrowingPools) {
    struct Case {
        const char* why;
        bool autoExpand;
        int maxPoolSize;
        size_t idleAfter;
        bool thirdDestroyed;
    };
    // With a cap of 2, the first two returns fill the idle list and the third copy is destroyed. A
    // cap of 0 keeps all three, and a fixed pool keeps them even though its cap is 2.
    const Case cases[] = {
        {"growing pool at its cap destroys the third", true, 2, 2, true},
        {"max 0 is no cap", true, 0, 3, false},
        {"a fixed pool never destroys", false, 2, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Pool* pool = Pool::CreatePool(true, c.autoExpand, 3, shell, c.maxPoolSize);
        Shell* copies[] = {Get(pool), Get(pool), Get(pool)};
        // The Ref can tell when its object is gone; the plain pointer in the array cannot.
        engine::Ref<Shell> third(copies[2]);

        for (Shell* copy : copies) pool->ReturnToPool(copy);
        // Read before Step(), because the third copy may not exist afterwards.
        EXPECT_EQ(copies[2]->returns, 1);  // the hook runs before the cap decides
        Step();

        EXPECT_EQ(pool->IdleObjects().size(), c.idleAfter);
        EXPECT_EQ(!third, c.thirdDestroyed);
        EXPECT_TRUE(pool->ActiveObjects().empty());
        // Each case removes its pool, so copies from one do not stay in the world during the next.
        engine::Destroy(pool->gameObject());
        Step();
    }
}

TEST_F(PoolTest, ReturningAnotherPoolsCopyIsRefused) {
    Pool* owner = Pool::CreatePool(true, true, 1, shell);
    Pool* other = Pool::CreatePool(true, true, 1, shell);
    // Both pools would otherwise have the same name, and the message could not show which of them
    // refused.
    other->gameObject()->SetName("Pool_Other");
    Shell* copy = Get(owner);

    other->ReturnToPool(copy);

    EXPECT_EQ(log().Messages(),
              Names{"[Pool_Other] Cannot return Shell(Clone)_0 to pool, because it's not in this pool"});
    // The refusal comes before any change: no hook runs, the copy stays active and both pools keep
    // their lists.
    EXPECT_EQ(copy->returns, 0);
    EXPECT_TRUE(copy->gameObject()->ActiveSelf());
    EXPECT_EQ(owner->ActiveObjects(), std::vector<PooledObject*>{copy});
    EXPECT_EQ(other->IdleObjects().size(), 1u);
    EXPECT_TRUE(other->ActiveObjects().empty());
}

TEST_F(PoolTest, ReturnAllReturnsEveryCopyOldestFirst) {
    Pool* pool = Pool::CreatePool(true, true, 3, shell);
    Names trace;
    // The trace collects names from the return hooks, so it shows the order of the returns
    // themselves and not just the final lists.
    for (int i = 0; i < 3; ++i) Get(pool)->returnTrace = &trace;

    pool->ReturnAllToPool();

    EXPECT_EQ(trace, (Names{"Shell(Clone)_0", "Shell(Clone)_1", "Shell(Clone)_2"}));
    EXPECT_EQ(NamesOf(pool->IdleObjects()), trace);
    EXPECT_TRUE(pool->ActiveObjects().empty());
}

TEST_F(PoolTest, SecondReturnOfAnIdleCopyIsLoggedAndNotQueuedAgain) {
    Pool* pool = Pool::CreatePool(true, true, 1, shell);
    Shell* copy = Get(pool);
    pool->ReturnToPool(copy);

    pool->ReturnToPool(copy);

    EXPECT_EQ(log().Messages(), Names{"[Pool_Shell] Something went wrong! Shell(Clone)_0 isn't in activeObjects"});
    // The second return stops before the hook, so cleanup is not run twice for one use.
    EXPECT_EQ(copy->returns, 1);
    EXPECT_EQ(pool->IdleObjects().size(), 1u);
    // A copy queued twice would be handed to two users at once. Here the first request empties the
    // idle list and the second has to make a new copy.
    EXPECT_EQ(Get(pool), copy);
    EXPECT_NE(Get(pool), copy);
}

TEST_F(PoolTest, UnlistedCopyOfThisPoolIsStillTakenBack) {
    Pool* pool = Pool::CreatePool(true, true, 1, shell);
    Shell* copy = Get(pool);
    // The copy leaves the active list but stays active and is not idle. That is the difference
    // from a second return: the same message is logged, yet the hook runs and the copy is queued.
    pool->ForgetActiveObject(copy);

    pool->ReturnToPool(copy);

    EXPECT_EQ(log().Messages(), Names{"[Pool_Shell] Something went wrong! Shell(Clone)_0 isn't in activeObjects"});
    EXPECT_EQ(copy->returns, 1);
    EXPECT_EQ(pool->IdleObjects(), std::vector<PooledObject*>{copy});
}

TEST_F(PoolTest, IdleCopyDestroyedFromOutsideIsSkipped) {
    Pool* pool = Pool::CreatePool(true, true, 2, shell);
    // The copy at the front of the idle list is destroyed, which is the one the next request would
    // have taken.
    engine::Destroy(pool->IdleObjects()[0]->gameObject());
    Step();

    EXPECT_EQ(Get(pool)->Name(), "Shell(Clone)_1");
    EXPECT_EQ(Get(pool)->Name(), "Shell(Clone)_1");  // expanded: one copy is active
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PoolTest, DestroyedActiveCopyIsForgotten) {
    Pool* pool = Pool::CreatePool(true, false, 2, shell);
    Shell* gone = Get(pool);
    Shell* kept = Get(pool);

    engine::Destroy(gone->gameObject());
    Step();

    // Without this removal, the oldest entry of the fixed pool would be a destroyed object, and
    // the next request would try to recycle it.
    EXPECT_EQ(pool->ActiveObjects(), std::vector<PooledObject*>{kept});
    EXPECT_EQ(Get(pool), kept);  // the fixed pool recycles the survivor
}

TEST_F(PoolTest, TemplateWithoutPooledObjectMakesNothing) {
    Pool* pool = Pool::CreatePool(true, true, 2, bare);

    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    Step();

    // Two attempts come from the initial fill and one from the request, which tries to grow the
    // pool.
    EXPECT_EQ(log().Count("[Pool_Bare] Cannot pool Bare(Clone), because it has no PooledObject"), 3);
    EXPECT_EQ(pool->gameObject()->ChildCount(), 0u);
    EXPECT_TRUE(pool->IdleObjects().empty());
    EXPECT_TRUE(pool->ActiveObjects().empty());
}

TEST_F(PoolTest, MissingTemplateOrCopyIsANeutralResult) {
    EXPECT_EQ(Pool::CreatePool(true, true, 5, nullptr), nullptr);
    EXPECT_EQ(log().Messages(), Names{"Cannot create a pool without an object to pool"});

    // Cleared so that the final check sees only the messages of the pool without a template.
    log().Clear();
    auto* pool = Spawn<Pool>("Unset");
    // Filling without a template adds no message: the two expected below come from the get and the
    // return.
    pool->InitializePool();
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    pool->ReturnToPool(nullptr);
    EXPECT_EQ(log().Messages(),
              (Names{"[Unset] Cannot get PooledObject", "[Unset] Cannot return a missing object to pool"}));
}

}  // namespace
