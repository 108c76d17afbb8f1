#pragma once

#include "engine/core/static_state.h"

#include <memory>

namespace Mosskit {

// A plain object (no scene object) created with T's parameterless constructor on first use of I():
// `class Settings : public Singleton<Settings>`. Within a world it is never replaced; a new world
// (each test) resets the registered statics, which drops the instance so the next I() builds a
// fresh one.
template <class T>
class Singleton {
public:
    static T* I();

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static std::unique_ptr<T>& Slot();
};

template <class T>
std::unique_ptr<T>& Singleton<T>::Slot() {
    static std::unique_ptr<T> slot;
    static const engine::StaticReset reset([] { slot.reset(); });
    return slot;
}

template <class T>
T* Singleton<T>::I() {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) slot.reset(new T());
    return slot.get();
}

}  // namespace Mosskit
