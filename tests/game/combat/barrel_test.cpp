/*
 * Checks that a barrel goes off once, hides, shows one pooled explosion and passes its blast on to
 * whatever stands near. The barrel is set off by a neighbouring blast, by a direct call and by a
 * flying shell. Results are read from the barrel's state, the active effects in the pool and the
 * sources a bystander recorded.
 */
#include "game/combat/barrel.h"

#include "framework/pool/pool.h"
#include "game/combat/combat_templates.h"
#include "game/combat/prop_templates.h"
#include "game/level/game_layers.h"
#include "tests/game/combat/combat_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using combat_testing::ChainReceiver;
using combat_testing::RecordingReceiver;
using Corvane::Barrel;

// Barrels from their template (on the prop layer, which blasts here search too) beside the
// fixture's receivers.
class BarrelTest : public combat_testing::CombatFixture {
protected:
    BarrelTest() {
        Corvane::RegisterCombatTemplates();
        Corvane::RegisterPropTemplates();
        // Added to the fixture's mask and not assigned, so blasts find barrels and still find the
        // receivers on their own layer.
        info->checkExplosionLM |= Corvane::GameLayers::Bit(Corvane::GameLayers::kProp);
    }

    Barrel* SpawnBarrel(const engine::Vector3& position) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kBarrelTemplatePath));
        copy->transform()->SetPosition(position);
        return copy->GetComponent<Barrel>();
    }

    size_t Explosions() {
        // Asking for the pool again yields the one the barrels took their effects from; only
        // effects still active are counted, so read it soon after the blast.
        return pools->TryInitPool(*engine::Resources::LoadTemplate(Corvane::kBarrelExplosionTemplatePath), 1)
            ->ActiveObjects()
            .size();
    }
};

TEST_F(BarrelTest, BlastReachingTwoBarrelsSetsOffEachOnce) {
    Barrel* first = SpawnBarrel({0.0f, 0.0f, 0.0f});
    Barrel* second = SpawnBarrel({3.0f, 0.0f, 0.0f});
    RecordingReceiver* bystander = SpawnReceiver("Bystander", {1.5f, 2.0f, 0.0f});
    // An empty offset list means no collider, so the shell acts purely as a source and no blast
    // search can find it.
    auto* shell = SpawnReceiver<ChainReceiver>("Shell", {1.5f, 0.5f, 0.0f}, {});
    // Each barrel's root is about 1.58 away (1.5 across, 0.5 up), so this one blast covers both.
    shell->radius = 2.5f;

    shell->Explode(nullptr);

    EXPECT_TRUE(first->IsExploded());
    EXPECT_TRUE(second->IsExploded());
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(second->gameObject()->ActiveSelf());
    EXPECT_EQ(Explosions(), 2u);
    // The shell's blast and each barrel's once, with ratio 1.
    ASSERT_EQ(bystander->Count(), 3);
    // Sources are counted by pointer, leaving their order open. The casts give the two unrelated
    // classes one element type and the same base pointer the bystander stored.
    for (const Corvane::IExplosionSource* source :
         {static_cast<const Corvane::IExplosionSource*>(first), static_cast<const Corvane::IExplosionSource*>(second),
          static_cast<const Corvane::IExplosionSource*>(shell)})
        EXPECT_EQ(std::count(bystander->sources.begin(), bystander->sources.end(), source), 1);
    EXPECT_EQ(bystander->ratios, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST_F(BarrelTest, ExplodedBarrelIgnoresLaterBlasts) {
    Barrel* barrel = SpawnBarrel({0.0f, 0.0f, 0.0f});
    RecordingReceiver* bystander = SpawnReceiver("Bystander", {2.0f, 0.0f, 0.0f});
    // Only passed along as the cause; it never explodes, so whatever the bystander hears comes
    // from the barrel.
    auto* source = SpawnReceiver<ChainReceiver>("Source", {0.0f, 0.0f, -1.0f}, {});
    barrel->InteractExplosion(*source, 1.0f);
    barrel->InteractExplosion(*source, 1.0f);
    EXPECT_EQ(Explosions(), 1u);
    EXPECT_EQ(bystander->Count(), 1);
    EXPECT_EQ(bystander->sources.front(), barrel);
}

TEST_F(BarrelTest, ShellStrikingTheBarrelSetsItOffAsItsDirectTarget) {
    Barrel* barrel = SpawnBarrel({0.0f, 0.0f, 5.0f});
    const engine::Template* shells = RegisterShell("Test/Shell");
    Fire(*shells, {0.0f, 0.6f, 0.0f});
    // At speed 20 and 0.02 s a step the shell covers 0.4 per step, so it needs about a dozen steps
    // for the 5 units; 50 is a generous limit.
    ASSERT_TRUE(StepUntil([&] { return barrel->IsExploded(); }, 50, kStep));
    EXPECT_EQ(Explosions(), 1u);
}

}  // namespace
