/*
 * Holds a scene's name, build index and owned roots, which friends change directly.
 */
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or loading) scene: owns its root game objects in order.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& Name() const override { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    size_t RootCount() const { return _roots.size(); }
    // Unchecked: the index must be below RootCount().
    GameObject* RootAt(size_t index) const { return _roots[index].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class World;
    friend void DontDestroyOnLoad(GameObject*);

    std::string _name;
    // -1 for scenes that were not built from a registration.
    int _buildIndex;
    // Roots can be active only while this is true, so objects stay asleep until the builder has
    // finished.
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
