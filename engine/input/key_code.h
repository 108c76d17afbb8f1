#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>

namespace engine {

// Keys and pointer buttons. Control and printable keys carry their ASCII codes; Escape is also the
// phone's back key. Mouse0..Mouse2 are the pointer buttons 0..2 (Mouse0 is the touch).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1 = 270,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0 = 300,
    Mouse1,
    Mouse2,
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::KeyCode, None, Backspace, Tab, Return, Escape, Space, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4,
                  Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U,
                  V, W, X, Y, Z, UpArrow, DownArrow, RightArrow, LeftArrow, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
                  F11, F12, Mouse0, Mouse1, Mouse2);
