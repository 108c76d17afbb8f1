#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies a lambda subscription so it can be removed again.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The one multicast event type. Dispatch works on a snapshot of the subscribers, so a handler may
// subscribe or unsubscribe (itself or others) while it runs; removals take effect from the next
// dispatch. Duplicates are allowed; removing by identity removes the last matching subscription.
// An exception thrown by a handler stops the dispatch and reaches the caller of Invoke.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        Entry entry;
        entry.id = ++_nextId;
        entry.handler = std::make_shared<Handler>(std::move(handler));
        _entries.push_back(std::move(entry));
        return EventToken{_entries.back().id};
    }

    template <class C>
    void Add(C* receiver, void (C::*method)(Args...)) {
        Entry entry;
        entry.id = ++_nextId;
        entry.receiver = receiver;
        entry.method = MethodKey(method);
        entry.handler = std::make_shared<Handler>(
            [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); });
        _entries.push_back(std::move(entry));
    }

    void Remove(EventToken token) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->id == token.id && it->receiver == nullptr) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }

    template <class C>
    void Remove(C* receiver, void (C::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->receiver == receiver && it->method == key) {
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        // Snapshot: the handlers live in shared blocks, so removal during dispatch is safe.
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(_entries.size());
        for (const auto& entry : _entries) snapshot.push_back(entry.handler);
        for (const auto& handler : snapshot) (*handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Entry {
        uint64_t id = 0;
        const void* receiver = nullptr;
        Key method{};
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
};

}  // namespace engine
