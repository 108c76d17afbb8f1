#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"

#include <string>

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace Corvane {

// A loose piece of a model (a tank's hatch or track, a soldier's rifle) that its owner throws off
// when it dies: the piece leaves its parent, flies as a physics body on the debris layer, lies
// still after _disposeDelayTime and shrinks away over kDisposeDuration, then hides for the rest of
// the level.
class ExplosionPart final : public engine::Behaviour {
public:
    // Seconds in which a thrown-off piece shrinks to nothing.
    static constexpr float kDisposeDuration = 0.25f;
    // How far below the blast centre the push seems to come from, so pieces lift.
    static constexpr float kUpwardsModifier = 3.0f;

    // Editor settings. The collider and renderer default to the piece's own, filled when it wakes.
    float _mass = 1.0f;                       // kilograms of the body it flies with
    engine::Ref<engine::Collider> _collider;  // off until thrown; may be none
    engine::Ref<engine::Renderer> _renderer;  // may be none
    float _disposeDelayTime = 5.0f;           // seconds from the throw until it freezes and shrinks
    std::string _replaceMat;                  // material shown once thrown (a burnt look); empty keeps it

    engine::Collider* Collider() const { return _collider.Get(); }

    // Throws the piece off: detached with its world pose, collider on, on the lowest layer of
    // GameInfo's explosionPartLM, pushed by an explosion impulse of `force` from `center` (radius
    // 0: full force at any distance). A body already on the piece is used, made dynamic with
    // _mass, instead of adding a second one.
    void Explode(const engine::Vector3& center, float force, float radius);

protected:
    void Awake() override;

private:
    void MoveToDebrisLayer();

    engine::SequenceHandle _disposeSequence;
};

}  // namespace Corvane
