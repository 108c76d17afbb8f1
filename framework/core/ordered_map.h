#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mosskit {

// A dictionary that enumerates its entries in insertion order, as the system's dictionaries did.
// Replacing a value keeps the key's first position; removing an entry keeps the order of the rest.
// Iteration is read-only; change values through Set or Find.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Adds each entry in turn; a repeated key throws as Add does.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    // Throws std::invalid_argument when the key is already present.
    void Add(K key, V value) {
        if (_index.contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }
    // Adds the entry, or replaces the value in place when the key is present.
    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Add(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        const size_t position = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    // The stored value, or null; valid until the map next changes.
    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found == nullptr) return false;
        value = *found;
        return true;
    }
    bool ContainsKey(const K& key) const { return _index.contains(key); }
    size_t Count() const { return _entries.size(); }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, size_t, Hash> _index;  // key -> position in _entries
};

}  // namespace Mosskit
