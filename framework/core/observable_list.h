#pragma once

#include "engine/content/json_record.h"
#include "engine/core/event.h"
#include "framework/core/index_out_of_range.h"
#include "framework/core/observable_value.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Mosskit {

// A read-only, live view of one list object: it shows every later change to that object, also after
// an ObservableList has moved on to another backing list.
template <class T>
class ReadOnlyListView {
public:
    explicit ReadOnlyListView(std::shared_ptr<const std::vector<T>> list) : _list(std::move(list)) {}

    int Count() const { return static_cast<int>(_list->size()); }
    // Throws std::out_of_range outside the list.
    const T& operator[](int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _list->size())
            detail::ThrowIndexOutOfRange(index, _list->size());
        return (*_list)[static_cast<size_t>(index)];
    }
    auto begin() const { return _list->begin(); }
    auto end() const { return _list->end(); }

private:
    std::shared_ptr<const std::vector<T>> _list;
};

// Wraps a list and announces every mutation with a live view of the contents after the change and
// a list of the items the change concerned. The backing list is shared with a caller who hands one
// in (the list constructor, ForceSetList, SetListWithoutNotify): that object itself becomes the
// backing list, no copy. A null list is refused with std::invalid_argument. Indices outside the
// list throw std::out_of_range before anything changes. Main thread only.
template <class T>
class ObservableList {
public:
    using List = std::vector<T>;

    // Raised after each mutation is complete: the view, then the items concerned (see each
    // operation). A handler's exception reaches the caller; the mutation stays applied. Without
    // subscribers no payload is built.
    engine::Event<const ReadOnlyListView<T>&, const List&> OnListChanged;

    ObservableList() : _list(std::make_shared<List>()) {}
    explicit ObservableList(std::shared_ptr<List> initList) : _list(Required(std::move(initList))) {}
    // Two holders would share one backing list and its subscribers; hand the list over instead.
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    ReadOnlyListView<T> ReadOnlyList() const { return ReadOnlyListView<T>(_list); }
    int Count() const { return static_cast<int>(_list->size()); }
    const T& operator[](int index) const { return (*_list)[Checked(index)]; }

    // Replaces the element at `index`, unless it is present and equal to `value` (the rule of
    // ObservableValue). Raises with [value].
    void SetAt(int index, T value) {
        T& element = (*_list)[Checked(index)];
        if (detail::IsPresent(element) && element == value) return;
        element = value;
        Notify([&] { return List{std::move(value)}; });
    }

    // `list` becomes the backing list. Raises with the previous backing list object itself.
    void ForceSetList(std::shared_ptr<List> list) {
        std::shared_ptr<List> previous = std::exchange(_list, Required(std::move(list)));
        if (!OnListChanged.Empty()) OnListChanged.Invoke(ReadOnlyList(), *previous);
    }
    void SetListWithoutNotify(std::shared_ptr<List> list) { _list = Required(std::move(list)); }

    bool Contains(const T& value) const { return IndexOf(value) != -1; }
    // Index of the first equal element, -1 when none.
    int IndexOf(const T& item) const {
        auto it = std::find(_list->begin(), _list->end(), item);
        return it == _list->end() ? -1 : static_cast<int>(it - _list->begin());
    }
    // Runs `action` on a copy of each element in order; the action may change the list, and then
    // sees the changed list from the next index on.
    template <class F>
    void ForEach(F&& action) const {
        const std::shared_ptr<List> list = _list;
        for (size_t i = 0; i < list->size(); ++i) {
            const T element = (*list)[i];
            action(element);
        }
    }

    // Raises with [item].
    void Add(T item) {
        _list->push_back(item);
        Notify([&] { return List{std::move(item)}; });
    }
    // Appends the collection's items in order (the collection may be this list's own backing list).
    // Raises with a new list of them.
    void AddRange(const List& collection) {
        List items = collection;
        _list->insert(_list->end(), items.begin(), items.end());
        Notify([&] { return std::move(items); });
    }
    // Removes the first equal element, if any. Raises with [item] whether or not one was removed.
    void Remmove(T item) {
        auto it = std::find(_list->begin(), _list->end(), item);
        if (it != _list->end()) _list->erase(it);
        Notify([&] { return List{std::move(item)}; });
    }
    // Raises with [the removed element].
    void RemoveAt(int index) {
        const size_t at = Checked(index);
        T removed = std::move((*_list)[at]);
        _list->erase(_list->begin() + static_cast<std::ptrdiff_t>(at));
        Notify([&] { return List{std::move(removed)}; });
    }
    // Removes `count` elements from `index` on. Raises with them, in list order.
    void RemoveRange(int index, int count) {
        if (count < 0) throw std::out_of_range("The count " + std::to_string(count) + " is negative.");
        if (index < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > _list->size())
            throw std::out_of_range("The range of " + std::to_string(count) + " elements from index " +
                                    std::to_string(index) + " does not lie within the list of " +
                                    std::to_string(_list->size()) + " elements.");
        auto first = _list->begin() + index;
        List removed(first, first + count);
        _list->erase(first, first + count);
        Notify([&] { return std::move(removed); });
    }
    // For each element of a snapshot that `predicate` accepts, removes the first equal element, so
    // accepted duplicates all leave. Raises with the removed elements in list order, also when none.
    template <class P>
    void RemoveAll(P&& predicate) {
        const List snapshot = *_list;
        List removed;
        for (const T& element : snapshot) {
            if (!predicate(element)) continue;
            auto it = std::find(_list->begin(), _list->end(), element);
            if (it != _list->end()) _list->erase(it);
            removed.push_back(element);
        }
        Notify([&] { return std::move(removed); });
    }
    // `index` may be Count(), to append. Raises with [item].
    void Insert(int index, T item) {
        const size_t at = Checked(index, /*endAllowed*/ true);
        _list->insert(_list->begin() + static_cast<std::ptrdiff_t>(at), item);
        Notify([&] { return List{std::move(item)}; });
    }
    // Raises with a new list of the collection's items.
    void InsertRange(int index, const List& collection) {
        const size_t at = Checked(index, /*endAllowed*/ true);
        List items = collection;
        _list->insert(_list->begin() + static_cast<std::ptrdiff_t>(at), items.begin(), items.end());
        Notify([&] { return std::move(items); });
    }
    // Raises with a copy of the contents before clearing, also when it was empty.
    void Clear() {
        List before = OnListChanged.Empty() ? List{} : *_list;
        _list->clear();
        Notify([&] { return std::move(before); });
    }

private:
    static std::shared_ptr<List> Required(std::shared_ptr<List> list) {
        if (!list) throw std::invalid_argument("The list cannot be null.");
        return list;
    }
    // `index` as a position in the list, or just past its end when `endAllowed`.
    size_t Checked(int index, bool endAllowed = false) const {
        const size_t limit = _list->size() + (endAllowed ? 1 : 0);
        if (index < 0 || static_cast<size_t>(index) >= limit) detail::ThrowIndexOutOfRange(index, _list->size());
        return static_cast<size_t>(index);
    }
    template <class MakeItems>
    void Notify(MakeItems&& makeItems) {
        if (OnListChanged.Empty()) return;
        const List items = makeItems();
        OnListChanged.Invoke(ReadOnlyList(), items);
    }

    std::shared_ptr<List> _list;
};

// A list kept as a field of a saved record is written as its items ("_list"); reading it gives the
// holder a new backing list without an announcement, as a freshly loaded field would be.
template <class T>
void EngineJsonWriteFields(std::string& out, const ObservableList<T>& holder) {
    std::vector<T> items;
    items.reserve(static_cast<size_t>(holder.Count()));
    for (int i = 0; i < holder.Count(); ++i) items.push_back(holder[i]);
    bool first = true;
    engine::json_record::detail::AppendMember(out, first, "_list", items);
}
template <class T>
void EngineJsonReadFields(const nlohmann::ordered_json& object, ObservableList<T>& holder) {
    auto items = std::make_shared<std::vector<T>>();
    for (int i = 0; i < holder.Count(); ++i) items->push_back(holder[i]);
    engine::json_record::detail::ReadMember(object, "_list", *items);
    holder.SetListWithoutNotify(std::move(items));
}

}  // namespace Mosskit
