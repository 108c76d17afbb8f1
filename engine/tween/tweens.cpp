/*
 * Creates tweens and sequences in the current world and forwards bulk kills and counts to its
 * TweenManager. Creation wraps a new core in a shared_ptr, takes a weak handle from it and gives
 * the core to the manager. Without a world, creation logs an error and returns an empty handle,
 * while the bulk calls quietly return 0.
 */
#include "engine/tween/tweens.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

#include <memory>

namespace engine {
namespace {

// For calls that need no manager of their own: null means there is nothing to kill or count, so no
// error is logged.
TweenManager* FindManager() { return World::HasCurrent() ? World::Current().FindSystem<TweenManager>() : nullptr; }

TweenManager* ManagerForNewTween() {
    if (!World::HasCurrent()) {
        Log::Error("Tweens: no World exists; the tween is not created.");
        return nullptr;
    }
    return &World::Current().System<TweenManager>();
}

// T must agree between the getter, the setter and the end value. Nothing is read here: the getter
// first runs in Capture, on the tween's first seek.
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, const T& endValue, float duration) {
    if (!getter || !setter) {
        Log::Error("Tweens.To: the getter and the setter are required; the tween is not created.");
        return {};
    }
    TweenManager* manager = ManagerForNewTween();
    if (manager == nullptr) return {};
    auto tween = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                         static_cast<double>(duration));
    // Taken before the move below leaves `tween` empty. The manager then holds the only strong
    // reference, so the handle expires when the manager lets go.
    TweenHandle handle{std::weak_ptr<detail::TweenCore>(tween)};
    manager->Add(std::move(tween));
    return handle;
}

}  // namespace

namespace detail {
// These overloads keep ValueTween out of the public header, and each one instantiates it for its
// type. Halfway through the eased progress, a float going from 2 to 6 is written as 4.
TweenHandle MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                           float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
// Steps between the ends are blended in float, which cannot hold every int above 2^24; the ends
// are written as exact ints.
TweenHandle MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenHandle MakeValueTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                           float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenHandle MakeValueTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                           float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenHandle MakeValueTween(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                           float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenHandle MakeValueTween(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                           float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
// Changes are rotations multiplied together rather than sums, so a relative end is start * by.
TweenHandle MakeValueTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                           Quaternion endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}
}  // namespace detail

// Same order as Make: the weak handle first, then the move into the manager.
SequenceHandle Tweens::Sequence() {
    TweenManager* manager = ManagerForNewTween();
    if (manager == nullptr) return {};
    auto sequence = std::make_shared<detail::SequenceCore>();
    SequenceHandle handle{std::weak_ptr<detail::TweenCore>(sequence)};
    manager->Add(std::move(sequence));
    return handle;
}

// A null target matches nothing and gives 0. With `complete`, end values and callbacks run inside
// this call, and tweens those callbacks create are not visited.
int Tweens::KillTweensOf(const Object* target, bool complete) {
    TweenManager* manager = FindManager();
    return manager != nullptr ? manager->KillTweensOf(target, complete) : 0;
}

// Nested tweens are not counted in the result; they go down with their sequence.
int Tweens::KillAll(bool complete) {
    TweenManager* manager = FindManager();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

// Drops as soon as a tween is killed, although the manager frees it only at its next sweep.
int Tweens::ActiveTweenCount() {
    const TweenManager* manager = FindManager();
    return manager != nullptr ? manager->ActiveTweenCount() : 0;
}

}  // namespace engine
