#include "apps/corvane/level_autopilot.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "game/app/main_manager.h"
#include "game/combat/enemy_bullet.h"
#include "game/combat/level_pool_manager.h"
#include "game/combat/player_bullet.h"
#include "game/combat/player_homing_bullet.h"
#include "game/enemies/base_enemy.h"
#include "game/enemies/enemy_robot.h"
#include "game/enemies/enemy_soldier.h"
#include "game/level/game_layers.h"
#include "game/level/game_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/player_tank.h"
#include "game/profile/player_tank_config.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace corvane_app {
namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;
namespace GameLayers = Corvane::GameLayers;

// A shot that has not lined up in this long goes off anyway, so that the tank gets back to cover.
constexpr float kMaxSecondsOnAimButton = 8.0f;
// Degrees inside the camera's bounds that a target's centre must lie.
constexpr float kBoundsMargin = 0.25f;
// Seconds between two looks whether the current target is still in sight and whether enemy shots
// are on their way.
constexpr float kLookInterval = 0.2f;
// About how long a shot keeps the tank out of cover: the rise, the last of the aim and the wait after
// the shot.
constexpr float kSecondsExposedPerShot = PlayerTank::CHANGE_TO_ATTACK_DURATION + 0.3f + PlayerTank::DELAY_AFTER_SHOT;
// How far from the screen's edges a drag starts, as fractions of its width and height.
constexpr engine::Vector2 kPressMargin{0.21f, 0.14f};
// Degrees of turn that cost about as long as a shot, when choosing what to aim at next.
constexpr float kDegreesPerShot = 10.0f;
// Degrees per second below which a target counts as still.
constexpr float kStillRate = 0.2f;
// Seconds over which the seen motion of a target is averaged: long enough to smooth the physics
// steps it moves in, short enough to follow a turn.
constexpr float kMotionSmoothing = 0.15f;
// What a player sees through: shells, debris and the tank itself hide nothing.
constexpr uint32_t kSightMask =
    ~(GameLayers::Bit(GameLayers::kProjectile) | GameLayers::Bit(GameLayers::kExplosionPart) |
      GameLayers::Bit(GameLayers::kPlayerTank) | engine::Physics::kIgnoreRaycastLayer);

bool InBattleOrNeutral() {
    const auto* level = Corvane::GameManager::I();
    return level != nullptr && (level->GameState() == EGameState::Neutral || level->GameState() == EGameState::Battle);
}

// The aim button shows while the tank is in cover with shots loaded.
bool ReadyToRise(const PlayerTank& tank) {
    return (tank.State() == PlayerTank::EState::None || tank.State() == PlayerTank::EState::Cover) &&
           tank.BulletRemain() > 0 && tank.ReloadProgress() == 1.0f;
}

float Signed(float degrees) { return engine::Mathf::DeltaAngle(0.0f, degrees); }

ViewAngles CurrentAngles(const engine::Transform& op) {
    const engine::Vector3 euler = op.LocalEulerAngles();
    return {Signed(euler.x), Signed(euler.y)};
}

ViewAngles AnglesToward(const engine::Transform& op, const engine::Vector3& point) {
    engine::Vector3 direction = point - op.Position();
    if (const engine::Transform* parent = op.Parent()) direction = engine::Inverse(parent->Rotation()) * direction;
    const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return {-std::atan2(direction.y, horizontal) * engine::Mathf::kRad2Deg,
            std::atan2(direction.x, direction.z) * engine::Mathf::kRad2Deg};
}

bool Within(const ViewAngles& a, const ViewAngles& b, float tolerance) {
    return std::fabs(engine::Mathf::DeltaAngle(a.pitch, b.pitch)) <= tolerance &&
           std::fabs(engine::Mathf::DeltaAngle(a.yaw, b.yaw)) <= tolerance;
}

bool InBounds(const ViewAngles& angles, const Corvane::CameraController& camera) {
    return angles.pitch >= camera._cameraRotMinX + kBoundsMargin &&
           angles.pitch <= camera._cameraRotMaxX - kBoundsMargin &&
           angles.yaw >= camera._cameraRotMinY + kBoundsMargin && angles.yaw <= camera._cameraRotMaxY - kBoundsMargin;
}

// The drag short of `wanted` on one axis: the view heads for `given` and stops before `wanted`.
bool FallsShort(float current, float given, float wanted, float tolerance) {
    const float left = engine::Mathf::DeltaAngle(given, wanted);
    return std::fabs(left) > tolerance && left * engine::Mathf::DeltaAngle(current, wanted) > 0.0f;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Within `margin` (a fraction of the screen's size) of no edge.
engine::Vector2 OnScreen(const engine::Vector2& point, const engine::Vector2& margin = {0.0f, 0.0f}) {
    const engine::Vector2 size = ScreenSize();
    const engine::Vector2 low = margin * size;
    const engine::Vector2 high = (engine::Vector2{1.0f} - margin) * size - engine::Vector2{1.0f};
    return {engine::Mathf::Clamp(point.x, low.x, high.x), engine::Mathf::Clamp(point.y, low.y, high.y)};
}

// What a plain shell of the tank takes off an enemy: its model's attack in the catalogue; 0 when
// the catalogue does not say.
float PlainShellDamage(const PlayerTank& tank) {
    const Corvane::MainManager* main = Corvane::MainManager::I();
    const Corvane::PlayerTankConfig* table = main != nullptr ? main->PlayerTankConfig() : nullptr;
    if (table == nullptr) return 0.0f;
    const std::optional<Corvane::PlayerTankData> row = table->GetPlayerTankDataByIndex(tank.TankIndex());
    return row ? row->attack : 0.0f;
}

// Shots an enemy still takes: a soldier falls to any blast and a robot loses one point to each,
// anything else loses a shell's damage.
float ShotsToKill(const Corvane::BaseEnemy& enemy, float shellDamage) {
    if (dynamic_cast<const Corvane::EnemySoldier*>(&enemy) != nullptr) return 1.0f;
    if (dynamic_cast<const Corvane::EnemyRobot*>(&enemy) != nullptr || shellDamage <= 0.0f) return enemy.CurHealth();
    return std::ceil(enemy.CurHealth() / shellDamage);
}

// Visits the level's shells and effects that are out of their pools, as T, until `visit` returns
// true. The pools live under the level's pool manager.
template <class T, class F>
void ForEachInFlight(F&& visit) {
    const Corvane::LevelPoolManager* pools = Corvane::LevelPoolManager::I();
    if (pools == nullptr) return;
    const engine::Transform* holder = pools->transform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        const auto* pool = holder->GetChild(i)->gameObject()->GetComponent<Mosskit::Pool>();
        if (pool == nullptr) continue;
        for (Mosskit::PooledObject* object : pool->ActiveObjects())
            if (const T* typed = dynamic_cast<const T*>(object); typed != nullptr && visit(*typed)) return;
    }
}

// Halfway along the drag to `wanted` from the middle of the screen, so that it has room on both
// sides, and in the open middle: the screen's buttons sit along its edges.
engine::Vector2 DragStart(const ViewAngles& current, const ViewAngles& wanted, float dragScale) {
    const engine::Vector2 drag{engine::Mathf::DeltaAngle(current.yaw, wanted.yaw) / dragScale,
                               -engine::Mathf::DeltaAngle(current.pitch, wanted.pitch) / dragScale};
    return OnScreen(0.5f * ScreenSize() - 0.5f * drag, kPressMargin);
}

}  // namespace

LevelAutopilot* LevelAutopilot::Spawn() {
    engine::GameObject* pilot = engine::GameObject::Create("Autopilot");
    engine::DontDestroyOnLoad(pilot);
    return pilot->AddComponent<LevelAutopilot>();
}

void LevelAutopilot::Update() {
    // A tap lasts one frame: down, then up.
    if (_finger.IsTapping()) {
        Lift();
        return;
    }
    PlayerTank* tank = PlayerTank::I();
    Corvane::CameraController* camera = Corvane::CameraController::I();
    engine::Transform* op = camera != nullptr ? camera->_operatorTf.Get() : nullptr;
    if (!InBattleOrNeutral() || tank == nullptr || op == nullptr) {
        Lift();
        TrackTarget(nullptr);
        AnswerMenu();
        return;
    }
    // Before the battle the shop comes first; the finger is up by then, having been lifted while
    // there was no level in Neutral.
    if (_shopVisit.Step(_finger)) {
        TrackTarget(nullptr);
        return;
    }
    WatchShells();
    Aim(*tank, *camera, *op);
}

void LevelAutopilot::Aim(PlayerTank& tank, Corvane::CameraController& camera, engine::Transform& op) {
    Corvane::BaseEnemy* target = _target.Get();
    // The current target is looked at again now and then; one that has gone, died or left the
    // view's bounds is dropped at once.
    _secondsSinceLook += engine::Time::DeltaTime();
    const bool look = _secondsSinceLook >= kLookInterval;
    if (look) _secondsSinceLook = 0.0f;
    if (target == nullptr || !IsTargetable(*target, camera, op, look)) target = PickTarget(tank, camera, op);
    TrackTarget(target);
    if (target == nullptr) {
        // Nothing to shoot at: back to cover (a tank already up fires where it looks).
        Lift();
        return;
    }
    const ViewAngles current = CurrentAngles(op);
    const ViewAngles wanted = AnglesToward(op, AimPoint(tank, op));
    FollowWanted(wanted);
    // Up only with the view on target and, at the last look, no enemy shot on its way.
    const bool onTargetInCover = ReadyToRise(tank) && Within(current, wanted, riseTolerance);
    if (look) _clearToRise = onTargetInCover && !ShotsIncoming();
    const bool mayRise = onTargetInCover && _clearToRise;
    if (!_finger.IsDown()) {
        // The screen is touched only to turn the view: not while it rests on a still target.
        if (mayRise) {
            if (const std::optional<engine::Vector2> aimButton = PressableAt("MainMenu/AimButton")) {
                Press(*aimButton, Hold::AimButton);
                _secondsOnAimButton = 0.0f;
                return;
            }
        }
        if (!Resting(current, wanted)) Press(DragStart(current, wanted, camera._dragScale), Hold::Screen);
        return;
    }
    switch (_hold) {
        case Hold::Screen:
            // Lifted to press the aim button, to take a new grip when the edge holds the drag, or
            // to rest once the view is on a still target.
            if (!Drag(current, wanted, camera) || mayRise || Resting(current, wanted)) Lift();
            return;
        case Hold::AimButton: {
            // The press reaches the aim button in this frame, which raises the tank.
            const bool arriving = _pressAnglesPending;
            Drag(current, wanted, camera);
            _secondsOnAimButton += engine::Time::DeltaTime();
            if (arriving) return;
            const PlayerTank::EState state = tank.State();
            if (state == PlayerTank::EState::Attack && Within(current, wanted, aimTolerance)) {
                // A plain shell leaves unless this is the magazine's last shot, the volley.
                _watchingShells = _shellSpeed == 0.0f && tank.BulletRemain() > 1;
                Lift();
                ++_shotsFired;
            } else if ((state != PlayerTank::EState::ChangeToAttack && state != PlayerTank::EState::Attack) ||
                       _secondsOnAimButton > kMaxSecondsOnAimButton) {
                Lift();
            }
            return;
        }
    }
}

bool LevelAutopilot::AnswerMenu() {
    // The choice of claim and of revive follows the count of menus answered, so a run replays alike.
    const bool byVideo = _menusAnswered % 3 == 2;
    const char* const choices[] = {byVideo ? "WinMenu/X2RewardButton" : "WinMenu/NextButton", "WinMenu/NextButton",
                                   _menusAnswered % 2 == 1 ? "LoseMenu/ContinueButton" : "LoseMenu/RetryButton"};
    for (const char* path : choices) {
        if (_finger.TapAt(path)) {
            ++_menusAnswered;
            return true;
        }
    }
    return false;
}

void LevelAutopilot::Press(const engine::Vector2& position, Hold hold) {
    _finger.Press(position);
    _hold = hold;
    _pressAnglesPending = true;
}

void LevelAutopilot::Lift() {
    _finger.Lift();
    _pressAnglesPending = false;
}

bool LevelAutopilot::Drag(const ViewAngles& current, const ViewAngles& wanted,
                          const Corvane::CameraController& camera) {
    // The camera takes the press's angles in the frame the press arrives, before any turn of that
    // frame: the angles this frame starts with.
    if (_pressAnglesPending) {
        _pressAngles = current;
        _pressAnglesPending = false;
    }
    // The view eases toward the drag's angles at the camera's rate: to keep up with a target that
    // moves across it, the drag runs ahead by the target's turn rate over that rate.
    const float ahead = camera._cameraLerpSpeed > 0.0f ? 1.0f / camera._cameraLerpSpeed : 0.0f;
    const float pitchGoal = engine::Mathf::Clamp(
        current.pitch + dragGain * engine::Mathf::DeltaAngle(current.pitch, wanted.pitch) + _wantedRate.pitch * ahead,
        camera._cameraRotMinX, camera._cameraRotMaxX);
    const float yawGoal = engine::Mathf::Clamp(
        current.yaw + dragGain * engine::Mathf::DeltaAngle(current.yaw, wanted.yaw) + _wantedRate.yaw * ahead,
        camera._cameraRotMinY, camera._cameraRotMaxY);
    const float scale = camera._dragScale;
    const engine::Vector2 pressed = _finger.PressPosition();
    _finger.MoveTo(OnScreen(
        pressed + engine::Vector2{(yawGoal - _pressAngles.yaw) / scale, -(pitchGoal - _pressAngles.pitch) / scale}));
    const engine::Vector2 pointer = _finger.Position();
    const float yawGiven = _pressAngles.yaw + (pointer.x - pressed.x) * scale;
    const float pitchGiven = _pressAngles.pitch - (pointer.y - pressed.y) * scale;
    return !FallsShort(current.yaw, yawGiven, wanted.yaw, aimTolerance) &&
           !FallsShort(current.pitch, pitchGiven, wanted.pitch, aimTolerance);
}

Corvane::BaseEnemy* LevelAutopilot::PickTarget(const PlayerTank& tank, const Corvane::CameraController& camera,
                                               const engine::Transform& op) const {
    const auto* level = Corvane::GameManager::I();
    if (level == nullptr) return nullptr;
    const ViewAngles current = CurrentAngles(op);
    const float shellDamage = PlainShellDamage(tank);
    Corvane::BaseEnemy* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const auto& enemy : level->Enemies()) {
        if (!enemy || !IsTargetable(*enemy, camera, op, true)) continue;
        const ViewAngles toward = AnglesToward(op, enemy->CenterPosition());
        const float turn = std::hypot(engine::Mathf::DeltaAngle(current.pitch, toward.pitch),
                                      engine::Mathf::DeltaAngle(current.yaw, toward.yaw));
        // The quickest kill first: the shots it still takes, and the turn to it.
        const float cost = ShotsToKill(*enemy, shellDamage) + turn / kDegreesPerShot;
        if (cost < bestCost) {
            bestCost = cost;
            best = enemy.Get();
        }
    }
    return best;
}

bool LevelAutopilot::IsTargetable(Corvane::BaseEnemy& enemy, const Corvane::CameraController& camera,
                                  const engine::Transform& op, bool look) const {
    if (enemy.IsDead() || !enemy.gameObject()->ActiveInHierarchy()) return false;
    const engine::Vector3 centre = enemy.CenterPosition();
    if (!InBounds(AnglesToward(op, centre), camera)) return false;
    if (!look) return true;
    const engine::Camera* eye = camera.Camera();
    const engine::Vector3 from = eye != nullptr ? eye->transform()->Position() : op.Position();
    const engine::Vector3 toward = centre - from;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, toward, hit, engine::Magnitude(toward) + 1.0f, kSightMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    const engine::Collider* seen = hit.collider.Get();
    return seen != nullptr && seen->gameObject()->GetComponentInParent<Corvane::BaseEnemy>() == &enemy;
}

void LevelAutopilot::TrackTarget(Corvane::BaseEnemy* target) {
    if (target != _target.Get()) {
        _target = target;
        _targetSeen = false;
        _wantedSeen = false;
        _targetVelocity = engine::Vector3{0.0f};
        _wantedRate = {};
    }
    if (target == nullptr) return;
    const engine::Vector3 centre = target->CenterPosition();
    const float dt = engine::Time::DeltaTime();
    if (_targetSeen && dt > 0.0f) {
        const engine::Vector3 seen = (centre - _targetLastCentre) / dt;
        _targetVelocity += (seen - _targetVelocity) * (1.0f - std::exp(-dt / kMotionSmoothing));
    }
    _targetLastCentre = centre;
    _targetSeen = true;
}

void LevelAutopilot::FollowWanted(const ViewAngles& wanted) {
    const float dt = engine::Time::DeltaTime();
    if (_wantedSeen && dt > 0.0f) {
        const float blend = 1.0f - std::exp(-dt / kMotionSmoothing);
        _wantedRate.pitch +=
            (engine::Mathf::DeltaAngle(_lastWanted.pitch, wanted.pitch) / dt - _wantedRate.pitch) * blend;
        _wantedRate.yaw += (engine::Mathf::DeltaAngle(_lastWanted.yaw, wanted.yaw) / dt - _wantedRate.yaw) * blend;
    }
    _lastWanted = wanted;
    _wantedSeen = true;
}

engine::Vector3 LevelAutopilot::AimPoint(const PlayerTank& tank, const engine::Transform& op) const {
    const engine::Vector3 centre = _targetLastCentre;  // seen this frame
    engine::Vector3 meet = centre;
    if (_shellSpeed > 0.0f) {
        // The release fires in the next frame; the shell then flies to where the target will be.
        const float latency = engine::Time::DeltaTime();
        float flight = engine::Distance(centre, op.Position()) / _shellSpeed;
        for (int pass = 0; pass < 3; ++pass) {
            meet = centre + _targetVelocity * (latency + flight);
            flight = engine::Distance(meet, op.Position()) / _shellSpeed;
        }
    }
    // The shell leaves from the camera shifted by the tank's offset and flies along the view, so
    // the view points at the meeting point less that offset.
    return meet - tank._shootOffset;
}

bool LevelAutopilot::Resting(const ViewAngles& current, const ViewAngles& wanted) const {
    // Close enough that the view, easing on toward the last drag's goal past the target, stays on it.
    return Within(current, wanted, aimTolerance / std::max(dragGain, 1.0f)) &&
           std::hypot(_wantedRate.pitch, _wantedRate.yaw) <= kStillRate;
}

bool LevelAutopilot::ShotsIncoming() const {
    bool incoming = false;
    ForEachInFlight<Corvane::EnemyBullet>([&](const Corvane::EnemyBullet& shot) {
        const engine::Rigidbody* body = shot._rb.Get();
        const engine::Vector3 velocity = body != nullptr ? body->Velocity() : engine::Vector3{0.0f};
        if (engine::SqrMagnitude(velocity) == 0.0f) return false;  // it has hit already
        // One that lands later finds the tank back in cover.
        const float reach = engine::Magnitude(velocity) * kSecondsExposedPerShot;
        engine::RaycastHit hit;
        incoming =
            engine::Physics::Raycast(body->Position(), velocity, hit, reach, GameLayers::Bit(GameLayers::kPlayerTank),
                                     engine::QueryTriggerInteraction::Ignore);
        return incoming;
    });
    return incoming;
}

void LevelAutopilot::WatchShells() {
    if (!_watchingShells) return;
    ForEachInFlight<Corvane::PlayerBullet>([&](const Corvane::PlayerBullet& shell) {
        if (dynamic_cast<const Corvane::PlayerHomingBullet*>(&shell) != nullptr) return false;
        const engine::Rigidbody* body = shell._rb.Get();
        const float speed = body != nullptr ? engine::Magnitude(body->Velocity()) : 0.0f;
        if (speed > 0.0f) {
            _shellSpeed = speed;
            _watchingShells = false;
        }
        return speed > 0.0f;
    });
}

}  // namespace corvane_app
