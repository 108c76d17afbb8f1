// The physics of a level in battle: 100 shells in flight among 50 static colliders. Shells fly
// straight without gravity, sweep continuously, and are fired again from their muzzle when they hit
// something or leave the level, so every step has contacts, events and teleports. Beside it, the same
// battle built on Bullet alone, as the engine hands it to Bullet, measures what the engine adds.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using engine::Vector3;

constexpr int kShells = 100;
constexpr int kBoxesPerSide = 7;  // 49 boxes and the ground
constexpr float kShellSpeed = 30.0f;
constexpr float kLevelRadius = 40.0f;
constexpr float kShellRadius = 0.1f;
constexpr float kFixedStep = 0.02f;
constexpr int kSpreadSteps = 100;

// Muzzles on a circle between the boxes, aimed all around with a slight climb.
Vector3 MuzzleOf(int shell) {
    float angle = static_cast<float>(shell) * 2.39996f;
    return {4.0f + 3.0f * std::cos(angle), 1.0f, 4.0f + 3.0f * std::sin(angle)};
}
Vector3 DirectionOf(int shell) {
    float angle = static_cast<float>(shell) * 2.39996f;
    return engine::SafeNormalize(Vector3(std::cos(angle), 0.05f, std::sin(angle)));
}
Vector3 CoverPosition(int x, int z) { return {(x - 3) * 8.0f, 1.0f, (z - 3) * 8.0f}; }

class Shell final : public engine::Behaviour, public engine::ICollisionListener {
public:
    Vector3 muzzle{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    engine::Rigidbody* body = nullptr;
    int hits = 0;

    void Fire() {
        transform()->SetPosition(muzzle);
        body->SetVelocity(direction * kShellSpeed);
    }

protected:
    void FixedUpdate() override {
        if (engine::Magnitude(transform()->Position()) > kLevelRadius) Fire();
    }
    void OnCollisionEnter(const engine::Collision&) override {
        ++hits;
        Fire();
    }
};

struct BattleLevel {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::vector<Shell*> shells;

    BattleLevel() {
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        for (int x = 0; x < kBoxesPerSide; ++x) {
            for (int z = 0; z < kBoxesPerSide; ++z) {
                auto* box = engine::GameObject::Create("Cover");
                box->transform()->SetPosition(CoverPosition(x, z));
                box->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
            }
        }
        for (int i = 0; i < kShells; ++i) {
            auto* object = engine::GameObject::Create("Shell");
            auto* shell = object->AddComponent<Shell>();
            shell->muzzle = MuzzleOf(i);
            shell->direction = DirectionOf(i);
            object->AddComponent<engine::SphereCollider>()->SetRadius(kShellRadius);
            shell->body = object->AddComponent<engine::Rigidbody>();
            shell->body->SetUseGravity(false);
            shell->body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
            shell->Fire();
            shells.push_back(shell);
        }
        // Let the shells spread out before measuring.
        for (int i = 0; i < kSpreadSteps; ++i) world->Step(kFixedStep);
    }

    int Hits() const {
        int hits = 0;
        for (const Shell* shell : shells) hits += shell->hits;
        return hits;
    }
};

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

// The battle on Bullet alone, built as the engine builds it: static boxes resting in the world (a box
// margin of at most 0.04), each shell a body of one sphere inside a compound with its own gravity
// off, one Bullet step per fixed step with no substeps, then a sphere sweep from each shell's pose
// before the step (Bullet's own continuous collision is not what the engine runs). A shell that
// begins to touch or sweeps into anything, or leaves the level, is fired again.
class BulletBattle {
public:
    BulletBattle() {
        _world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        _world.setForceUpdateAllAabbs(false);
        AddStatic(btVector3(50.0f, 0.5f, 50.0f), btVector3(0.0f, -0.5f, 0.0f));
        for (int x = 0; x < kBoxesPerSide; ++x)
            for (int z = 0; z < kBoxesPerSide; ++z)
                AddStatic(btVector3(1.0f, 1.0f, 1.0f), ToBullet(CoverPosition(x, z)));
        _shells.reserve(kShells);  // each body points at its entry
        for (int i = 0; i < kShells; ++i) AddShell(ToBullet(MuzzleOf(i)), ToBullet(DirectionOf(i)));
        for (int i = 0; i < kSpreadSteps; ++i) Step();
    }
    ~BulletBattle() {
        for (auto& shell : _shells) _world.removeRigidBody(shell.body.get());
        for (auto& object : _statics) _world.removeCollisionObject(object.get());
    }

    void Step() {
        for (ShellBody& shell : _shells) {
            if (shell.body->getWorldTransform().getOrigin().length() > kLevelRadius) Fire(shell);
            shell.before = shell.body->getWorldTransform().getOrigin();
        }
        _world.stepSimulation(kFixedStep, 0);
        std::vector<Pair>& touching = _touchingNow;
        touching.clear();
        for (ShellBody& shell : _shells) Sweep(shell, touching);
        int manifolds = _dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                if (manifold->getContactPoint(p).getDistance() > kContactOffset) continue;
                touching.push_back(PairOf(manifold->getBody0(), manifold->getBody1()));
                break;
            }
        }
        std::sort(touching.begin(), touching.end());
        touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
        // As the engine's enter events: only a pair that did not touch after the last step fires.
        for (const Pair& pair : touching) {
            if (std::binary_search(_touching.begin(), _touching.end(), pair)) continue;
            MarkHit(*pair.first);
            MarkHit(*pair.second);
        }
        std::swap(_touching, _touchingNow);
        for (ShellBody& shell : _shells) {
            if (!shell.hit) continue;
            shell.hit = false;
            ++_hits;
            Fire(shell);
        }
    }

    int Hits() const { return _hits; }

private:
    // Surfaces closer than this count as touching, as in the engine's contact events.
    static constexpr float kContactOffset = 0.01f;

    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    static Pair PairOf(const btCollisionObject* a, const btCollisionObject* b) {
        return a < b ? Pair{a, b} : Pair{b, a};
    }

    struct ShellBody {
        std::unique_ptr<btSphereShape> sphere;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        btVector3 muzzle, direction, before;
        bool hit = false;
    };

    // Closest solid surface the sweep moves into, the shell itself left out.
    struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
        SweepCallback(const btCollisionObject& self, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), self(self), motion(to - from) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != &self && object->hasContactResponse();
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        result.m_hitNormalLocal;
            if (normal.dot(motion) >= 0.0f) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
        const btCollisionObject& self;
        btVector3 motion;
    };

    void AddStatic(const btVector3& half, const btVector3& position) {
        auto box = std::make_unique<btBoxShape>(half);
        box->setMargin(std::min(0.04f, 0.5f * half.minAxis()));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(box.get());
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        _world.addCollisionObject(object.get());
        object->forceActivationState(ISLAND_SLEEPING);
        _shapes.push_back(std::move(box));
        _statics.push_back(std::move(object));
    }

    void AddShell(const btVector3& muzzle, const btVector3& direction) {
        ShellBody& shell = _shells.emplace_back();
        shell.muzzle = muzzle;
        shell.direction = direction;
        shell.sphere = std::make_unique<btSphereShape>(kShellRadius);
        shell.compound = std::make_unique<btCompoundShape>(false);
        shell.compound->addChildShape(btTransform::getIdentity(), shell.sphere.get());
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        shell.sphere->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shell.compound.get(), inertia);
        shell.body = std::make_unique<btRigidBody>(info);
        shell.body->setUserPointer(&shell);
        shell.body->setFlags(shell.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        shell.body->setSleepingThresholds(0.1f, 0.1f);
        shell.body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
        _world.addRigidBody(shell.body.get());
        shell.body->forceActivationState(ACTIVE_TAG);
        shell.body->setDeactivationTime(0.0f);
        Fire(shell);
    }

    void Sweep(ShellBody& shell, std::vector<Pair>& touching) {
        btVector3 after = shell.body->getWorldTransform().getOrigin();
        if ((after - shell.before).length() <= kShellRadius) return;
        btSphereShape probe(kShellRadius);
        SweepCallback callback(*shell.body, shell.before, after);
        _world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), shell.before),
                               btTransform(btQuaternion::getIdentity(), after), callback);
        if (!callback.hasHit()) return;
        // Stopped where the sweep hit, as the engine stops a swept body.
        btTransform pose = shell.body->getWorldTransform();
        pose.setOrigin(shell.before.lerp(after, callback.m_closestHitFraction));
        shell.body->setWorldTransform(pose);
        shell.body->setInterpolationWorldTransform(pose);
        touching.push_back(PairOf(shell.body.get(), callback.m_hitCollisionObject));
    }

    void MarkHit(const btCollisionObject& object) {
        // Statics carry no user pointer; shells carry theirs.
        if (auto* shell = static_cast<ShellBody*>(object.getUserPointer())) shell->hit = true;
    }

    static void Fire(ShellBody& shell) {
        btTransform pose(btQuaternion::getIdentity(), shell.muzzle);
        shell.body->setWorldTransform(pose);
        shell.body->setInterpolationWorldTransform(pose);
        shell.body->setLinearVelocity(shell.direction * kShellSpeed);
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _statics;
    std::vector<ShellBody> _shells;
    std::vector<Pair> _touching;     // after the last step, sorted
    std::vector<Pair> _touchingNow;  // being collected; kept for its capacity
    int _hits = 0;
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    const int hitsBefore = level.Hits();
    // A frame of exactly one fixed step.
    for (auto _ : state) level.world->Step(kFixedStep);
    state.counters["hits_per_step"] =
        static_cast<double>(level.Hits() - hitsBefore) / static_cast<double>(state.iterations());
    engine::Log::SetSink({});
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// The baseline of BM_PhysicsFixedStep: one step of the same battle on Bullet alone.
void BM_PhysicsFixedStepBulletAlone(benchmark::State& state) {
    BulletBattle battle;
    const int hitsBefore = battle.Hits();
    for (auto _ : state) battle.Step();
    state.counters["hits_per_step"] =
        static_cast<double>(battle.Hits() - hitsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsFixedStepBulletAlone)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    // 60 frames a second: five fixed steps every six frames.
    for (auto _ : state) level.world->Step(1.0f / 60.0f);
    engine::Log::SetSink({});
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_BlastOverlapSphere(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    BattleLevel level;
    size_t found = 0;
    for (auto _ : state) found += engine::Physics::OverlapSphere({0.0f, 1.0f, 0.0f}, 17.5f).size();
    benchmark::DoNotOptimize(found);
    engine::Log::SetSink({});
}
BENCHMARK(BM_BlastOverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
