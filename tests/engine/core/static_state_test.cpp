#include "engine/core/static_state.h"

#include <gtest/gtest.h>

namespace {

TEST(StaticStateTest, ResetMayRegisterFurtherResets) {
    static int runs = 0;
    static bool grown = false;
    int* counter = &runs;
    const engine::StaticReset reset([counter] {
        if (!grown) {
            grown = true;  // statics touched for the first time register their own resets
            for (int i = 0; i < 64; ++i) const engine::StaticReset added([] {});
        }
        ++*counter;
    });
    engine::StaticState::ResetAll();
    EXPECT_GE(runs, 1);
}

}  // namespace
