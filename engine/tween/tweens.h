#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

namespace detail {
TweenHandle MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                           float duration);
TweenHandle MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
TweenHandle MakeValueTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                           float duration);
TweenHandle MakeValueTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                           float duration);
TweenHandle MakeValueTween(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                           float duration);
TweenHandle MakeValueTween(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                           float duration);
TweenHandle MakeValueTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                           Quaternion endValue, float duration);
}  // namespace detail

// Making tweens and acting on all of them. Every tween belongs to the current world's TweenManager
// and starts playing at once (see TweenControls in tween.h for how tweens run).
class Tweens final {
public:
    // A tween of the value behind getter and setter to endValue over `duration` seconds (negative
    // counts as 0), ease OutQuad. The value type is the getter's result: float, int, Vector2,
    // Vector3, Vector4, Color or Quaternion. An int tween writes the eased value rounded half to even;
    // a quaternion tween turns along the shorter arc (unclamped, so overshooting eases overshoot).
    // An empty getter or setter, or no world, logs an error and gives an empty handle.
    template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<T> && std::invocable<Setter&, T>
    static TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
        return detail::MakeValueTween(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                                      endValue, duration);
    }

    // An empty sequence, playing (it starts on its first update, after it has been built).
    static SequenceHandle Sequence();

    // Top-level tweens and sequences whose target is `target` (not those nested in a sequence). With
    // complete, each jumps to its end first. Returns how many were killed.
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Live top-level tweens and sequences, paused and completed ones included.
    static int ActiveTweenCount();
};

}  // namespace engine
