/*
 * Pins down whom a blast reaches and in what order: the direct receiver first, then those whose
 * colliders touch the sphere on the layers GameInfo names, each told once. Some tests go through
 * the source's own Explode, which hides it first; others call ExplosionBlast directly to choose
 * centre, radius and direct receiver. Order is read from the trace that the fixture's receivers
 * share.
 */
#include "game/combat/explosion_blast.h"

#include "tests/game/combat/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::ChainReceiver;
using combat_testing::RecordingReceiver;

class ExplosionBlastTest : public combat_testing::CombatFixture {
protected:
    // A source at the origin that is no receiver.
    ChainReceiver* SourceAt(const engine::Vector3& position, float radius) {
        // Without colliders the source can't turn up in its own search, even when a test calls the
        // blast directly and it stays active.
        auto* source = SpawnReceiver<ChainReceiver>("Source", position, {});
        source->radius = radius;
        return source;
    }
};

TEST_F(ExplosionBlastTest, MembershipIsByColliderSurface) {
    struct Case {
        float x;  // centre of a 1-unit box; the blast has radius 2 at the origin
        bool found;
        const char* why;
    };
    // All three centres lie beyond the radius of 2, so a test by centre would find none; the near
    // faces are at 1.9, 2.0 and 2.1.
    const Case cases[] = {
        {2.4f, true, "centre outside, near face at 1.9 inside"},
        {2.5f, true, "face touching the sphere counts"},
        {2.6f, false, "face outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto* receiver = SpawnReceiver("Receiver", {c.x, 0.0f, 0.0f});
        auto* source = SourceAt({0.0f, 0.0f, 0.0f}, 2.0f);
        source->Explode(nullptr);
        EXPECT_EQ(receiver->Count(), c.found ? 1 : 0);
        // Removed at once, so the next case has only its own box and source in the world.
        engine::DestroyImmediate(receiver->gameObject());
        engine::DestroyImmediate(source->gameObject());
    }
}

TEST_F(ExplosionBlastTest, OnlyTheGameInfoLayersAreSearched) {
    auto* receiver = SpawnReceiver("Receiver", {1.0f, 0.0f, 0.0f});
    // The receiver's collider is on layer 8 and its box spans x 0.5 to 1.5, well inside the
    // sphere, so only this mask of layer 0 can keep it out.
    info->checkExplosionLM = 1u << 0;
    SourceAt({0.0f, 0.0f, 0.0f}, 2.0f)->Explode(nullptr);
    EXPECT_EQ(receiver->Count(), 0);
}

TEST_F(ExplosionBlastTest, EachReceiverIsToldOnceDirectFirstWithRatioOne) {
    // Three colliders inside the sphere belong to one receiver, which must still be told once.
    auto* near = SpawnReceiver("Near", {1.0f, 0.0f, 0.0f}, {{0, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}});
    // Also lies inside the sphere, so the search finds it again after it was told as the direct
    // receiver.
    auto* direct = SpawnReceiver("Direct", {-1.0f, 0.0f, 0.0f}, {{0, 0, 0}, {0, 0.5f, 0}});
    auto* source = SourceAt({0.0f, 0.0f, 0.0f}, 2.0f);

    Corvane::ExplosionBlast::Explode(*source, {0.0f, 0.0f, 0.0f}, 2.0f, direct);

    EXPECT_EQ(trace, (std::vector<std::string>{"Direct", "Near"}));
    EXPECT_EQ(near->ratios, std::vector<float>{1.0f});
    EXPECT_EQ(direct->ratios, std::vector<float>{1.0f});
    EXPECT_EQ(near->sources.front(), source);
}

TEST_F(ExplosionBlastTest, DirectReceiverOutsideTheSphereIsStillTold) {
    // Its nearest face is 49.5 from the centre, so a search of radius 2.5 can't be what finds it.
    auto* far = SpawnReceiver("Far", {50.0f, 0.0f, 0.0f});
    Corvane::ExplosionBlast::Explode(*SourceAt({0.0f, 0.0f, 0.0f}, 2.5f), {0.0f, 0.0f, 0.0f}, 2.5f, far);
    EXPECT_EQ(far->Count(), 1);
}

TEST_F(ExplosionBlastTest, ChainedBlastsRunDepthFirstAndSourcesHideBeforeTheirQuery) {
    // The outer blast (radius 1.6 at the origin) reaches A and E; A's (1.8 at x 1) reaches B only;
    // B's (1.8 at x 2.5) reaches C only, A being hidden by then. Query order within one sphere is
    // not promised, so A is the direct receiver to come first.
    auto* a = SpawnReceiver<ChainReceiver>("A", {1.0f, 0.0f, 0.0f});
    auto* b = SpawnReceiver<ChainReceiver>("B", {2.5f, 0.0f, 0.0f});
    // Boxes reach 0.5 from their centres: B's near face at 2.0 is outside the outer 1.6 but 1.0
    // from A, while C's at 3.5 is 2.5 from A and 1.0 from B.
    a->radius = b->radius = 1.8f;
    auto* c = SpawnReceiver("C", {4.0f, 0.0f, 0.0f});
    auto* e = SpawnReceiver("E", {-1.5f, 0.0f, 0.0f});
    auto* source = SourceAt({0.0f, 0.0f, 0.0f}, 1.6f);

    source->Explode(a);

    // A name with a slash marks the end of that source's blast. "/B" before "/A" shows the
    // nesting, and E after "/A" shows the outer blast resuming once the whole chain is done.
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "C", "/B", "/A", "E", "/Source"}));
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(b->heard, 1);
    EXPECT_EQ(c->Count(), 1);
    EXPECT_EQ(e->Count(), 1);
}

TEST_F(ExplosionBlastTest, ReceiverDestroyedByAnEarlierOneIsSkipped) {
    auto* victim = SpawnReceiver("Victim", {-1.0f, 0.0f, 0.0f});
    // The direct receiver destroys the other one while the blast runs.
    class DestroyingReceiver : public RecordingReceiver {
    public:
        engine::GameObject* victim = nullptr;
        void InteractExplosion(Corvane::IExplosionSource& source, float ratio) override {
            RecordingReceiver::InteractExplosion(source, ratio);
            // The immediate form matters: the victim must be gone before the same blast gets to
            // it.
            engine::DestroyImmediate(victim);
        }
    };
    auto* direct = SpawnReceiver<DestroyingReceiver>("Direct", {50.0f, 0.0f, 0.0f});
    direct->victim = victim->gameObject();

    Corvane::ExplosionBlast::Explode(*SourceAt({0.0f, 0.0f, 0.0f}, 2.0f), {0.0f, 0.0f, 0.0f}, 2.0f, direct);

    // The victim's pointer is dead by now, so its silence is read from the trace and not from its
    // count.
    EXPECT_EQ(trace, std::vector<std::string>{"Direct"});
}

TEST_F(ExplosionBlastTest, WithoutGameInfoOnlyTheDirectReceiverIsTold) {
    auto* near = SpawnReceiver("Near", {1.0f, 0.0f, 0.0f});
    auto* direct = SpawnReceiver("Direct", {50.0f, 0.0f, 0.0f});
    // Takes away the layer mask the search needs. Near is within the radius and would otherwise be
    // told, so its count of 0 shows that no search took place.
    engine::DestroyImmediate(info->gameObject());

    Corvane::ExplosionBlast::Explode(*SourceAt({0.0f, 0.0f, 0.0f}, 2.0f), {0.0f, 0.0f, 0.0f}, 2.0f, direct);

    EXPECT_EQ(direct->Count(), 1);
    EXPECT_EQ(near->Count(), 0);
    EXPECT_TRUE(log().Contains("No GameInfo in the scene: the blast reaches only its direct target"));
}

}  // namespace
