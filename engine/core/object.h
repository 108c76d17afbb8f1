#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every Ref to it; outlives the object so a Ref can see it is gone.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything a Ref can point at: game objects, components, scenes.
// An object is alive from construction until the engine actually destroys it (at the end of the
// frame in which Destroy was called); from then on every Ref to it reads as null.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;
    int64_t InstanceId() const { return _instanceId; }
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return _life; }

protected:
    Object();

private:
    int64_t _instanceId;
    std::shared_ptr<detail::Life> _life;
};

// Weak handle to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->LifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<detail::Life> _life;
};

// A Ref of a more derived type, null when the object is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

// True when the object exists and has not been destroyed (the engine's "obj != null").
inline bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

}  // namespace engine
