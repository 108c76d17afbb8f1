#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Stand-in for the mesh-fracture kit: the scene holds one instance, which the game gives a force and
// a fragment count and then asks to break an object. Breaking hides the object and puts
// `fragmentCount` fragment objects in its place, each with a MeshRenderer holding one slice of the
// object's renderer box (cut along its longest side) and the same materials. The fragments join
// the object's parent, so they leave with its scene. No physics is simulated: the force is
// recorded with the call. Every fracture is recorded, in order, for tests and the headless player.
class MeshFracture final : public Behaviour {
public:
    // What one fracture did.
    struct Record {
        std::string target;  // the broken object's name
        int32_t fragmentCount = 0;
        Vector3 force{0.0f};
        std::vector<Ref<GameObject>> fragments;
    };

    Vector3 forceVector{0.0f};  // world force given to the fragments, read at each fracture
    int32_t fragmentCount = 5;

    // The first enabled instance on an active object of the loaded scenes; null when there is none.
    static MeshFracture* Instance();

    // Breaks the object. A null or inactive object (one already broken, say) or a fragment count
    // below 1 is refused with a warning: false, nothing recorded.
    bool FractureObject(GameObject* target);
    const std::vector<Record>& Fractures() const { return _fractures; }

private:
    std::vector<Record> _fractures;
};

}  // namespace engine
