#pragma once

namespace engine {

class Collider;
class Collision;

// Implemented by components that want the contacts of their object's colliders. After each
// physics step the physics calls every such component on the collider's object and on the object
// of the collider's body (once when they are the same), disabled components included, as the
// engine's other messages do. Events need a Rigidbody on at least one side, and a dynamic one for
// solid contacts. Of a pair, the side whose collider was made first hears first; an object that is
// no longer active when its turn comes hears nothing. A handler may destroy or deactivate any
// object, its own included.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    // The first step in which two solid colliders touch.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    // Each later step in which they still touch.
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    // The first step in which they no longer touch; `collision` has no contacts. Not raised when a
    // collider leaves the physics (disabled, deactivated, destroyed).
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

protected:
    ICollisionListener() = default;
    ICollisionListener(const ICollisionListener&) = default;
    ICollisionListener& operator=(const ICollisionListener&) = default;
};

// As ICollisionListener, for pairs in which either collider is a trigger. `other` is the collider
// on the far side; the reference is valid for the call.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    ITriggerListener() = default;
    ITriggerListener(const ITriggerListener&) = default;
    ITriggerListener& operator=(const ITriggerListener&) = default;
};

}  // namespace engine
