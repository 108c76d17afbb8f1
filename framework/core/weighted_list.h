#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "engine/math/random.h"
#include "framework/core/index_out_of_range.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Mosskit {

// What a weight below 1 becomes: 1, or an std::invalid_argument from the call that brought it.
enum class WeightErrorHandlingType : int32_t { SetWeightToOne = 0, ThrowExceptionOnAdd = 1 };

template <class T>
class WeightedList;

// One (item, weight) pair, to fill a WeightedList in one go.
template <class T>
class WeightedListItem {
public:
    WeightedListItem(T item, int32_t weight) : _item(std::move(item)), _weight(weight) {}

private:
    friend class WeightedList<T>;
    T _item;
    int32_t _weight;
};

namespace detail {
// The alias-method tables (Vose's variant in integer arithmetic) of one set of weights: a draw that
// lands on column i keeps item i when its second number is below probabilities[i], else yields
// item alias[i]. Thresholds are in units of 1 / totalWeight.
struct WeightedTables {
    std::vector<int32_t> probabilities;
    std::vector<int32_t> alias;
    int32_t totalWeight = 0;
    int32_t minWeight = 0;
    int32_t maxWeight = 0;
    // All weights equal (also with none): a draw skips the tables.
    bool areAllProbabilitiesIdentical = false;
};

// Weight times count and the total are computed in 64 bits; a total beyond 2147483647 throws
// std::overflow_error.
WeightedTables BuildWeightedTables(std::span<const int32_t> weights);
// The weight rule: below 1 becomes 1 or throws, as `rule` says; above 2147483647 throws
// std::overflow_error (no total could hold it).
int32_t FixWeight(int64_t weight, WeightErrorHandlingType rule);
void CheckWeightToAll(int64_t weight, int32_t minWeight, WeightErrorHandlingType rule);
void CheckWeightOfAll(int32_t weight, WeightErrorHandlingType rule);
[[noreturn]] void ThrowItemNotFound();
// Draws from the engine's shared generator (engine::Random).
std::shared_ptr<engine::RandomSource> SharedRandomSource();
}  // namespace detail

// Items with positive integer weights, drawn at random with a probability proportional to their
// weight in constant time: every change rebuilds the alias tables (time and scratch proportional to
// the count), a draw then reads them with two random numbers (index first, then threshold) and
// allocates nothing. Every weight stays at least 1 and the total at most 2147483647, so the random
// source is never asked for an empty range. A change that fails (a rejected weight, a total out of
// range, an index outside the list, an item not in it) throws and leaves the list as it was.
// Lookups use the item's own equality. One thread.
template <class T>
class WeightedList {
public:
    // Without a source, draws come from the engine's shared generator, so they repeat with its seed.
    explicit WeightedList(std::shared_ptr<engine::RandomSource> rand = nullptr)
        : _rand(rand ? std::move(rand) : detail::SharedRandomSource()), _tables(detail::BuildWeightedTables({})) {}
    // Appends the pairs in order under the weight rule, as Add does.
    explicit WeightedList(const std::vector<WeightedListItem<T>>& listItems,
                          std::shared_ptr<engine::RandomSource> rand = nullptr)
        : WeightedList(std::move(rand)) {
        Add(listItems);
    }

    WeightErrorHandlingType BadWeightErrorHandling() const { return _badWeightErrorHandling; }
    // Applies to later changes; stored weights stay as they are.
    void SetBadWeightErrorHandling(WeightErrorHandlingType rule) { _badWeightErrorHandling = rule; }

    // The drawn item, valid until the next change; the element type's default when the list is empty.
    const T& Next() const {
        static const T kNone{};
        if (_list.empty()) return kNone;
        const int index = _rand->NextInt(0, Count());
        if (_tables.areAllProbabilitiesIdentical) return _list.at(static_cast<size_t>(index));
        assert(_tables.totalWeight > 0);
        const int threshold = _rand->NextInt(0, _tables.totalWeight);
        const size_t column = static_cast<size_t>(index);
        if (threshold < _tables.probabilities.at(column)) return _list[column];
        return _list[static_cast<size_t>(_tables.alias[column])];
    }

    int32_t TotalWeight() const { return _tables.totalWeight; }
    int32_t MinWeight() const { return _tables.minWeight; }
    int32_t MaxWeight() const { return _tables.maxWeight; }

    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list[Checked(index)]; }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    // Index of the first equal item, -1 when absent.
    int IndexOf(const T& item) const {
        auto it = std::find(_list.begin(), _list.end(), item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }

    void Add(T item, int32_t weight) {
        std::vector<int32_t> weights = _weights;
        weights.push_back(FixWeight(weight));
        auto tables = detail::BuildWeightedTables(weights);
        _list.push_back(std::move(item));
        Commit(std::move(weights), std::move(tables));
    }
    // All or nothing: a rejected weight leaves none of the pairs appended.
    void Add(const std::vector<WeightedListItem<T>>& listItems) {
        std::vector<int32_t> weights = _weights;
        for (const auto& pair : listItems) weights.push_back(FixWeight(pair._weight));
        auto tables = detail::BuildWeightedTables(weights);
        std::vector<T> items = _list;
        for (const auto& pair : listItems) items.push_back(pair._item);
        _list = std::move(items);
        Commit(std::move(weights), std::move(tables));
    }
    // `index` may be Count(), to append.
    void Insert(int index, T item, int32_t weight) {
        const int32_t fixed = FixWeight(weight);
        const size_t at = Checked(index, /*endAllowed*/ true);
        std::vector<int32_t> weights = _weights;
        weights.insert(weights.begin() + static_cast<std::ptrdiff_t>(at), fixed);
        auto tables = detail::BuildWeightedTables(weights);
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        Commit(std::move(weights), std::move(tables));
    }
    void Remove(const T& item) { RemoveAt(Find(item)); }
    void RemoveAt(int index) {
        const size_t at = Checked(index);
        std::vector<int32_t> weights = _weights;
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(at));
        auto tables = detail::BuildWeightedTables(weights);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(at));
        Commit(std::move(weights), std::move(tables));
    }
    void Clear() {
        _list.clear();
        Commit({}, detail::BuildWeightedTables({}));
    }

    void SetWeight(const T& item, int32_t newWeight) { SetWeightAtIndex(Find(item), newWeight); }
    void SetWeightAtIndex(int index, int32_t newWeight) {
        const int32_t fixed = FixWeight(newWeight);
        std::vector<int32_t> weights = _weights;
        weights[Checked(index)] = fixed;
        Commit(std::move(weights));
    }
    void AddWeightToAll(int32_t weight) { AddToAll(weight); }
    void SubtractWeightFromAll(int32_t weight) { AddToAll(-static_cast<int64_t>(weight)); }
    void SetWeightOfAll(int32_t weight) {
        detail::CheckWeightOfAll(weight, _badWeightErrorHandling);
        Commit(std::vector<int32_t>(_weights.size(), FixWeight(weight)));
    }

    int32_t GetWeightOf(const T& item) const { return _weights[static_cast<size_t>(Find(item))]; }
    int32_t GetWeightAtIndex(int index) const { return _weights[Checked(index)]; }

    // "WeightedList<int>: TotalWeight:5, Min:2, Max:3, Count:2, {7:2, 9:3}"; items in their fmt form.
    std::string ToString() const {
        std::string text = fmt::format("WeightedList<{}>: TotalWeight:{}, Min:{}, Max:{}, Count:{}, {{",
                                       engine::ShortTypeName<T>(), TotalWeight(), MinWeight(), MaxWeight(), Count());
        for (size_t i = 0; i < _list.size(); ++i)
            text += fmt::format("{}{}:{}", i == 0 ? "" : ", ", _list[i], _weights[i]);
        return text + "}";
    }

private:
    int32_t FixWeight(int64_t weight) const { return detail::FixWeight(weight, _badWeightErrorHandling); }

    int Find(const T& item) const {
        const int index = IndexOf(item);
        if (index == -1) detail::ThrowItemNotFound();
        return index;
    }

    // `index` as a position in the list, or just past its end when `endAllowed`.
    size_t Checked(int index, bool endAllowed = false) const {
        const size_t limit = _list.size() + (endAllowed ? 1 : 0);
        if (index < 0 || static_cast<size_t>(index) >= limit) detail::ThrowIndexOutOfRange(index, _list.size());
        return static_cast<size_t>(index);
    }

    void AddToAll(int64_t weight) {
        detail::CheckWeightToAll(weight, MinWeight(), _badWeightErrorHandling);
        std::vector<int32_t> weights;
        weights.reserve(_weights.size());
        for (int32_t w : _weights) weights.push_back(FixWeight(w + weight));
        Commit(std::move(weights));
    }

    // Only the items' change goes between building the tables (which may throw) and this.
    void Commit(std::vector<int32_t> weights, detail::WeightedTables tables) {
        _weights = std::move(weights);
        _tables = std::move(tables);
    }
    void Commit(std::vector<int32_t> weights) {
        auto tables = detail::BuildWeightedTables(weights);
        Commit(std::move(weights), std::move(tables));
    }

    WeightErrorHandlingType _badWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;
    std::vector<T> _list;
    std::vector<int32_t> _weights;  // parallel to _list
    std::shared_ptr<engine::RandomSource> _rand;
    detail::WeightedTables _tables;
};

}  // namespace Mosskit

ENGINE_ENUM_NAMES(Mosskit::WeightErrorHandlingType, SetWeightToOne, ThrowExceptionOnAdd);
