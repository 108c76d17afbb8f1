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
    const engine::Vector3 away = engine::SafeNormalize(source.Position() - Position());
    kit->forceVector = engine::SafeNormalize(away + engine::Vectors::up);
    kit->fragmentCount = _targetFragments;
    if (!kit->FractureObject(gameObject())) return;
    _broken = true;
    OnExplode.Invoke();
}

}  // namespace Corvane
