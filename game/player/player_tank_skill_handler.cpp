#include "game/player/player_tank_skill_handler.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "game/combat/level_pool_manager.h"
#include "game/combat/player_bullet.h"
#include "game/player/camera_controller.h"

#include <utility>

namespace Corvane {
namespace {

// A bullet this close to its time counts as due; the engine's time waits end within as much.
constexpr double kDueMargin = 1e-6;

double ScaledClock() { return engine::World::Current().GetClock().scaledTime; }

}  // namespace

void PlayerTankSkillHandler::Start() {
    if (_bulletPf == nullptr) {
        Mosskit::Logger::LogError("The skill volley has no bullet template", this);
        return;
    }
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: the skill volley fires nothing", this);
        return;
    }
    _bulletPool = pools->TryInitPool(*_bulletPf, 1);
}

void PlayerTankSkillHandler::Shoot(float& shootDuration) {
    shootDuration = StartVolley([this](Mosskit::PooledObject& bullet, size_t) {
        if (auto* shell = Armable<PlayerBullet>(bullet)) shell->Init(SKILL_DAMAGE, transform());
    });
}

float PlayerTankSkillHandler::StartVolley(Launcher launch) {
    float duration = 0.0f;
    for (const ShotData& shot : _shotDatas) duration += shot.delay;
    StartRoutine(CRShoot(_shotDatas, std::move(launch)));
    return duration;
}

engine::Routine PlayerTankSkillHandler::CRShoot(std::vector<ShotData> shots, Launcher launch) {
    // Each bullet is due at the sum of the delays up to it, counted from the volley's start rather
    // than from the frame the previous bullet left in: frames that overshoot a wait do not add up,
    // so the last bullet leaves when the reported duration is over.
    const double start = ScaledClock();
    double due = 0.0;
    for (size_t i = 0; i < shots.size(); ++i) {
        due += shots[i].delay;
        const double remaining = due - (ScaledClock() - start);
        if (remaining > kDueMargin) co_await engine::Seconds(static_cast<float>(remaining));
        FireBullet(shots[i], i, launch);
    }
}

void PlayerTankSkillHandler::FireBullet(const ShotData& shot, size_t index, const Launcher& launch) {
    CameraController* aim = CameraController::I();
    engine::Camera* camera = aim != nullptr ? aim->Camera() : nullptr;
    if (camera == nullptr) {
        Mosskit::Logger::LogError("The skill volley has no aim camera to fire from", this);
        return;
    }
    aim->Shake(EShakeType::PlayerTankShoot);
    Mosskit::Pool* pool = _bulletPool.Get();
    Mosskit::PooledObject* bullet = pool != nullptr ? pool->GetPooledObject() : nullptr;
    if (bullet == nullptr) return;
    const engine::Transform* view = camera->transform();
    bullet->transform()->SetPosition(view->Position() + shot.posOffset);
    bullet->transform()->SetForward(view->Forward());
    launch(*bullet, index);
}

void PlayerTankSkillHandler::RefuseBullet(Mosskit::PooledObject& bullet) {
    Mosskit::Logger::LogError("The skill volley's bullet template has the wrong kind of bullet", this);
    bullet.ReturnToPool();
}

}  // namespace Corvane
