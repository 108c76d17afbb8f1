#pragma once

#include "engine/core/component.h"
#include "engine/core/static_state.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {

// Concrete type -> distance from a component to its part of one cast's target type: an open
// addressing table on a power-of-two size, as small and quick to probe as a cache needs to be.
class CastOffsets final {
public:
    static constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();

    // The distance for `type`, or null when it has not been worked out yet. Lookups come in runs
    // of one type (a walk over many images, say), so the last one found is tried first.
    const std::ptrdiff_t* Find(const std::type_info* type) {
        if (_last != nullptr && _last->type == type) return &_last->offset;
        for (size_t i = Index(type);; i = (i + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[i];
            if (slot.type == nullptr) return nullptr;
            if (slot.type == type) {
                _last = &slot;
                return &slot.offset;
            }
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);
    void Clear();

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    size_t Index(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> _shift);
    }

    std::vector<Slot> _slots = std::vector<Slot>(16);
    int _shift = 60;  // 64 - log2 of the size
    size_t _count = 0;
    const Slot* _last = nullptr;  // in _slots
};

}  // namespace detail

// dynamic_cast<T*> of a component, worked out once per concrete type. Lookups by type run over
// every component of many objects each frame, and the standard cast compares type names text-wise
// for each class it passes on a miss. Its answer depends only on the component's concrete type
// (no class of the engine or the game has virtual bases, whose place could move in a derived
// one), so it is kept per type as the distance from the component to its T part, or as "not a T".
// The engine runs on one thread, as the world does.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        using Target = std::remove_const_t<T>;
        static detail::CastOffsets offsets;
        static const StaticReset reset([] { offsets.Clear(); });
        if (component == nullptr) return nullptr;
        auto* start = reinterpret_cast<char*>(component);
        const std::type_info* type = &typeid(*component);
        // Nothing derives from a final type, so its own type answers a hit at once.
        if constexpr (std::is_final_v<Target> && std::is_base_of_v<Component, Target>)
            if (type == &typeid(Target)) return static_cast<Target*>(component);
        std::ptrdiff_t offset;
        if (const std::ptrdiff_t* known = offsets.Find(type)) {
            offset = *known;
        } else {
            auto* typed = dynamic_cast<Target*>(component);
            offset = typed != nullptr ? reinterpret_cast<char*>(typed) - start : detail::CastOffsets::kNotOne;
            offsets.Add(type, offset);
        }
        return offset == detail::CastOffsets::kNotOne ? nullptr : reinterpret_cast<Target*>(start + offset);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
