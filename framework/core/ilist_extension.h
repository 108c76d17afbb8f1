#pragma once

#include "engine/math/random.h"

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Mosskit {

// Any list that can be indexed and counted: std::vector, std::deque, std::array, std::span...
template <class L>
concept IndexableList = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

// A list whose elements can also be removed by position.
template <class L>
concept ErasableList = IndexableList<L> && requires(L& list) {
    list.erase(std::ranges::begin(list));
};

// Tests, random picks and reordering on indexable lists. Random choices draw from the engine's
// shared generator (engine::Random), one integer draw per pick. Failures are exceptions thrown by
// the call, as the collection's own indexer would raise them; the list is left unchanged.
class IListExtension final {
public:
    template <class L>
    static bool IsNull(const L* list) {
        return list == nullptr;
    }
    template <IndexableList L>
    static bool IsEmpty(const L& list) {
        return std::ranges::size(list) == 0;
    }
    template <IndexableList L>
    static bool IsNullOrEmpty(const L* list) {
        return list == nullptr || IsEmpty(*list);
    }
    template <IndexableList L>
    static bool IsIndexOutOfList(const L& list, int index) {
        return index < 0 || static_cast<size_t>(index) >= std::ranges::size(list);
    }

    // A copy of the element at a random index in [0, count). Throws std::out_of_range when empty.
    template <IndexableList L>
    static std::ranges::range_value_t<L> RandomItem(const L& list) {
        if (IsEmpty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
        return At(list, engine::Random::Range(0, Count(list)));
    }

    // Removes the element at a random index in [0, count) and returns it. Throws std::out_of_range
    // when empty.
    template <ErasableList L>
    static std::ranges::range_value_t<L> RemoveRandom(L& list) {
        if (IsEmpty(list)) throw std::out_of_range("Cannot remove a random item from an empty list");
        const int index = engine::Random::Range(0, Count(list));
        std::ranges::range_value_t<L> item = std::move(At(list, index));
        list.erase(std::ranges::begin(list) + index);
        return item;
    }

    // Forward Fisher-Yates in place: for each i, swaps i with a draw in [i, count). Makes exactly
    // count draws; the last always gives count - 1.
    template <IndexableList L>
    static void Shuffle(L& list) {
        for (int i = 0; i < Count(list); ++i) Swap(list, i, engine::Random::Range(i, Count(list)));
    }

    // Exchanges elements i and j. Throws std::out_of_range, before touching the list, when either
    // index is outside it.
    template <IndexableList L>
    static void Swap(L& list, int i, int j) {
        decltype(auto) first = At(list, i);
        decltype(auto) second = At(list, j);
        std::ranges::range_value_t<L> item = std::move(first);
        first = std::move(second);
        second = std::move(item);
    }

private:
    template <class L>
    static int Count(const L& list) {
        return static_cast<int>(std::ranges::size(list));
    }
    // Checked indexing, so a bad index (or a random source that breaks its range) is an error, not
    // a stray read.
    template <class L>
    static decltype(auto) At(L& list, int index) {
        if (IsIndexOutOfList(list, index))
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        return std::ranges::begin(list)[index];
    }
};

}  // namespace Mosskit
