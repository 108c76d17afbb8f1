#include "game/level/game_layers.h"

#include "engine/core/layers.h"
#include "engine/physics/physics.h"

namespace Corvane {

void RegisterGameLayers() {
    engine::Layers::SetLayerName(GameLayers::kPlayerTank, "PlayerTank");
    engine::Layers::SetLayerName(GameLayers::kEnemy, "Enemy");
    engine::Layers::SetLayerName(GameLayers::kProp, "Prop");
    engine::Layers::SetLayerName(GameLayers::kExplosionPart, "ExplosionPart");
    engine::Layers::SetLayerName(GameLayers::kProjectile, "Projectile");
    // Shells of one volley leave the barrel together; they must not knock each other off course.
    engine::Physics::IgnoreLayerCollision(GameLayers::kProjectile, GameLayers::kProjectile);
}

}  // namespace Corvane
