#include "game/combat/fracture_target_object.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/sdk/mesh_fracture.h"
#include "framework/core/logger.h"
#include "game/combat/explosion_source.h"

namespace Corvane {

engine::Vector3 FractureTargetObject::Position() const { return transform()->Position(); }

void FractureTargetObject::InteractExplosion(IExplosionSource& source, float) {
    // The kit would refuse a hidden object with a warning on every blast that reaches it.
    if (_broken || !gameObject()->ActiveInHierarchy()) return;
    engine::MeshFracture* kit = engine::MeshFracture::Instance();
    if (kit == nullptr) {
        Mosskit::Logger::LogError("No mesh fracture kit in the scene: the prop stays whole", this);
        return;
    }

    OnPreExplode.Invoke();
    // Fragments fly away from the blast and upwards; a blast straight above would cancel the two,
    // and then they only fly up.
    const engine::Vector3 away = engine::SafeNormalize(Position() - source.Position());
    const engine::Vector3 force = engine::SafeNormalize(away + engine::Vectors::up);
    kit->forceVector = force == engine::Vector3{} ? engine::Vectors::up : force;
    kit->fragmentCount = _targetFragments;
    if (!kit->FractureObject(gameObject())) return;
    _broken = true;
    OnExplode.Invoke();
}

}  // namespace Corvane
