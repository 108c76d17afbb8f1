/*
 * Gives the physics tests a world to step, spawners for simple bodies, and a recorder that turns
 * physics callbacks into a list that can be checked afterwards. A test spawns its objects,
 * attaches a recorder, steps the world, then asks the recorder how often an event came or what its
 * first entry held. Events from before the recorder is attached are absent, so attach it before
 * the steps under test.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/world_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace physics_testing {

// Writes every contact event its object hears, with the far object's name.
class ContactRecorder : public engine::Behaviour, public engine::ICollisionListener, public engine::ITriggerListener {
public:
    // The collision is held by value, so an entry can still be read after the callback that
    // delivered it has returned.
    struct Entry {
        std::string what;
        std::string other;
        engine::Collision collision;  // empty for trigger events
    };
    std::vector<Entry> events;
    // Runs after recording each collision enter (a test's handler).
    std::function<void(const engine::Collision&)> onCollisionEnter;

    int Count(std::string_view what) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [what](const Entry& e) { return e.what == what; }));
    }
    // Gives null when no such event was heard. The pointer leads into the events vector, so a
    // later recorded event may invalidate it; read it before stepping again.
    const Entry* First(std::string_view what) const {
        auto it = std::find_if(events.begin(), events.end(), [what](const Entry& e) { return e.what == what; });
        return it != events.end() ? &*it : nullptr;
    }

    void OnCollisionEnter(const engine::Collision& collision) override {
        Record("CollisionEnter", collision);
        // The entry is already in the list when the handler runs, so a handler that counts events
        // sees this one too.
        if (onCollisionEnter) onCollisionEnter(collision);
    }
    void OnCollisionStay(const engine::Collision& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit(const engine::Collision& collision) override { Record("CollisionExit", collision); }
    // Trigger entries carry the name of the collider itself, while collision entries carry the
    // name of the collision's game object, which for a child collider can be the parent that holds
    // the body.
    void OnTriggerEnter(engine::Collider& other) override { events.push_back({"TriggerEnter", other.Name(), {}}); }
    void OnTriggerStay(engine::Collider& other) override { events.push_back({"TriggerStay", other.Name(), {}}); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back({"TriggerExit", other.Name(), {}}); }

private:
    void Record(std::string what, const engine::Collision& collision) {
        engine::GameObject* other = collision.gameObject();
        // An absent object is recorded under an empty name, so the event is still counted.
        events.push_back({std::move(what), other != nullptr ? other->Name() : "", collision});
    }
};

// A world stepped in frames of one physics step (0.02 s) each, with builders for simple scenes.
class PhysicsFixture : public testing_support::WorldFixture {
protected:
    static constexpr float kStep = 0.02f;

    void StepPhysics(int steps = 1) { Step(steps, kStep); }

    engine::BoxCollider* SpawnBox(const engine::Vector3& position, const engine::Vector3& size,
                                  std::string name = "Box") {
        auto* object = engine::GameObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A 10 x 1 x 10 floor whose top is at `top`.
    engine::BoxCollider* SpawnFloor(float top = 0.0f, std::string name = "Floor") {
        // Half the 1 m thickness is taken off: a top at 0 puts the centre at y = -0.5.
        return SpawnBox({0.0f, top - 0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, std::move(name));
    }

    // A dynamic ball: a Rigidbody with a sphere collider on one object.
    engine::Rigidbody* SpawnBall(const engine::Vector3& position, float radius = 0.5f, std::string name = "Ball") {
        auto* object = engine::GameObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        // Gravity stays on for the new body; a test that needs it to float must turn it off.
        return object->AddComponent<engine::Rigidbody>();
    }

    template <class T>
    static ContactRecorder* Record(T* component) {
        return component->gameObject()->template AddComponent<ContactRecorder>();
    }
};

}  // namespace physics_testing
