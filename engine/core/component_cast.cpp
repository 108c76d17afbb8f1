#include "engine/core/component_cast.h"

namespace engine::detail {

void CastOffsets::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // At most half full, so that a probe soon meets an empty slot.
    if (2 * (_count + 1) > _slots.size()) {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.size() * 2, Slot{});
        --_shift;
        _count = 0;
        _last = nullptr;
        for (const Slot& slot : old)
            if (slot.type != nullptr) Add(slot.type, slot.offset);
    }
    size_t i = Index(type);
    while (_slots[i].type != nullptr) i = (i + 1) & (_slots.size() - 1);
    _slots[i] = {type, offset};
    ++_count;
}

void CastOffsets::Clear() { *this = CastOffsets(); }

}  // namespace engine::detail
