#pragma once

#include "framework/core/singleton_mono.h"

#include <cstdint>

namespace Corvane {

class IExplosionSource;
class IExplosionInteractable;

// The game's fixed rules: the physics layer masks of a level scene (one instance per level, set in
// the editor) and the formulas that scale enemies and pay rewards by the profile's 0-based level
// index. The formulas need no instance.
class GameInfo final : public Mosskit::SingletonMono<GameInfo> {
public:
    // Layer masks, bit n for layer n. All empty until the scene sets them.
    uint32_t checkExplosionLM = 0;       // colliders a blast's overlap sphere collects
    uint32_t checkCanShootPlayerLM = 0;  // read by nothing
    uint32_t explosionPartLM = 0;        // detached debris takes the lowest layer set here

    // Enemy strength multiplier: 1.0 for 0-4, 1.5 for 5-9, then 2.0 for 10-19 and 0.5 more per ten
    // levels, without a cap. A negative index is logged and scales by 1.
    static float GetEnemyLevelScale(int32_t levelIndex);
    // Money paid for winning level i: 600 (i + 1) up to i = 48, then 30000 grown by 10 % a level in
    // float. Saturates at the largest 32-bit integer (from i = 167 on). A negative index is logged
    // and pays 0.
    static int32_t GetReward(int32_t levelIndex);
    // Always 1: blasts do not fall off with distance.
    static float GetDamageRatio(const IExplosionSource* source, const IExplosionInteractable* explosionInteractable);
};

}  // namespace Corvane
