#pragma once

#include "apps/corvane/finger.h"
#include "apps/corvane/shop_visit.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace Corvane {
class BaseEnemy;
class CameraController;
class PlayerTank;
}  // namespace Corvane

namespace engine {
class Transform;
}

namespace corvane_app {

// A view direction as the aim camera's operator holds it: signed degrees in its parent's axes
// (a negative pitch looks up).
struct ViewAngles {
    float pitch = 0.0f;
    float yaw = 0.0f;
};

// Plays the current level headless the way a player does, by pointer input on the screen only.
// With a finger on the screen it turns the view onto a target while the tank waits in cover (and
// lifts it while the view rests on a still one); once the tank may rise, and no enemy shot on its
// way would meet it up, it presses the aim button (the press that also starts a drag), keeps the
// view on the target while the tank rises, and releases to fire once the tank is up and the view
// is on target. The aim button is pressed where the main menu shows it. When the win menu is open
// it taps next, or on every third menu answered the doubled claim by video; when the lose menu is open it
// revives by video on every other defeat, and otherwise retries once that button shows. Before the
// battle of a level past the first it visits the shop (ShopVisit) and only then aims. A drag goes
// past the wanted angle by dragGain times what is left, as a player pushes a slow view along, and
// never leaves the screen.
//
// Targets are the living enemies in sight from the camera (the first thing a ray from it meets is
// the enemy) whose centre lies within the camera's bounds; it keeps to its target while that stays
// so, then picks the quickest kill (the fewest shots left, counting a turn of the view). A
// moving target is led by the motion seen over the last frames and by the speed of the shells it
// has seen fly (none before its first shot). Lives in the kept scene, so it carries on across level
// loads; it does nothing while there is no level in Neutral or Battle, no tank or no camera.
class LevelAutopilot final : public engine::Behaviour {
public:
    float aimTolerance = 0.4f;   // degrees on either axis within which it fires
    float riseTolerance = 0.6f;  // degrees on either axis within which it presses the aim button
    float dragGain = 4.0f;

    int ShotsFired() const { return _shotsFired; }

    // A new autopilot on an object of the kept scene.
    static LevelAutopilot* Spawn();

protected:
    void Update() override;

private:
    // What the finger holds while it is down.
    enum class Hold { Screen, AimButton };

    void Aim(Corvane::PlayerTank& tank, Corvane::CameraController& camera, engine::Transform& op);
    // Taps a button of the win or the lose menu when one is open; false when none is.
    bool AnswerMenu();
    // Puts the finger down at `position` on `hold`, where a drag starts.
    void Press(const engine::Vector2& position, Hold hold);
    void Lift();
    // Drags toward `wanted`; false when the screen's edge keeps the drag short of it.
    bool Drag(const ViewAngles& current, const ViewAngles& wanted, const Corvane::CameraController& camera);

    Corvane::BaseEnemy* PickTarget(const Corvane::PlayerTank& tank, const Corvane::CameraController& camera,
                                   const engine::Transform& op) const;
    // Alive, with its centre within the view's bounds, and, when `look`, in sight.
    bool IsTargetable(Corvane::BaseEnemy& enemy, const Corvane::CameraController& camera, const engine::Transform& op,
                      bool look) const;
    void TrackTarget(Corvane::BaseEnemy* target);
    // Follows how fast the wanted angles turn.
    void FollowWanted(const ViewAngles& wanted);
    // Where to turn the view so that a shell fired now meets the target.
    engine::Vector3 AimPoint(const Corvane::PlayerTank& tank, const engine::Transform& op) const;
    // On a still target, near enough that the finger may leave the screen.
    bool Resting(const ViewAngles& current, const ViewAngles& wanted) const;
    // An enemy shot in flight on a line that meets the tank while a shot would keep it out of cover:
    // a player waits for it to land.
    bool ShotsIncoming() const;
    void WatchShells();

    Finger _finger;
    Hold _hold = Hold::Screen;         // while the finger is down and not tapping
    bool _pressAnglesPending = false;  // read in the frame after the press, when the camera reads them
    ViewAngles _pressAngles;
    ShopVisit _shopVisit;
    float _secondsOnAimButton = 0.0f;

    engine::Ref<Corvane::BaseEnemy> _target;
    float _secondsSinceLook = 0.0f;
    bool _clearToRise = false;  // the last look found the view on target and no enemy shot coming
    engine::Vector3 _targetLastCentre{0.0f};
    engine::Vector3 _targetVelocity{0.0f};
    bool _targetSeen = false;  // _targetLastCentre holds a sample of this target
    ViewAngles _lastWanted;
    ViewAngles _wantedRate;    // degrees per second
    bool _wantedSeen = false;  // _lastWanted holds a sample for this target

    bool _watchingShells = false;  // a plain shell has just been fired and may be measured
    float _shellSpeed = 0.0f;      // 0 until one has been seen flying
    int _shotsFired = 0;
    int _menusAnswered = 0;
};

}  // namespace corvane_app
