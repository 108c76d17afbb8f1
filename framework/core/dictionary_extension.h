#pragma once

#include <ranges>
#include <vector>

namespace Mosskit {

// A key-value container that enumerates std::pair-like entries: Mosskit::OrderedMap, std::map...
template <class M>
concept KeyValueMap = std::ranges::input_range<const M> && requires {
    typename M::key_type;
    typename M::mapped_type;
};

// Emptiness test and reverse lookups on dictionaries. Reverse lookups follow the dictionary's own
// enumeration order: insertion order for OrderedMap, key order for std::map.
class DictionaryExtension final {
public:
    template <KeyValueMap M>
    static bool IsNullOrEmpty(const M* dictionary) {
        return dictionary == nullptr || std::ranges::begin(*dictionary) == std::ranges::end(*dictionary);
    }

    // Every key whose stored value equals `value` (by the stored value's operator==), in order.
    template <KeyValueMap M>
    static std::vector<typename M::key_type> GetKeysByValue(const M& dictionary, const typename M::mapped_type& value) {
        std::vector<typename M::key_type> keys;
        for (const auto& [key, stored] : dictionary)
            if (stored == value) keys.push_back(key);
        return keys;
    }

    // The first key in order whose stored value equals `value`; none: `key` is reset to the key
    // type's default and the result is false.
    template <KeyValueMap M>
    static bool TryGetKeyByValue(const M& dictionary, const typename M::mapped_type& value, typename M::key_type& key) {
        for (const auto& [candidate, stored] : dictionary) {
            if (stored == value) {
                key = candidate;
                return true;
            }
        }
        key = typename M::key_type{};
        return false;
    }
};

}  // namespace Mosskit
