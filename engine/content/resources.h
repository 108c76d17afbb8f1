#pragma once

#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "engine/core/world_system.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

// A template ("prefab"): a C++ builder that fills a fresh root object. `name` is the root's name;
// copies are named "<name>(Clone)". `params` carries the per-instance values of a scene file.
struct Template {
    using Builder = std::function<void(GameObject& root, const nlohmann::json& params)>;
    using RootMaker = GameObject* (*)(std::string name, Transform* parent);
    std::string path;
    std::string name;
    Builder builder;
    // Creates the copy's root asleep, with the template's kind of transform (a UI rect for views).
    RootMaker makeRoot = &GameObject::CreateSuspended;
};

// Templates and assets of the app, by path ("PlayerTank/Tank01", "UI/MainMenu"). A missing path
// gives null. Async loads complete at the start of a later frame.
class Resources final : public WorldSystem {
public:
    explicit Resources(World& world);
    ~Resources() override;

    // `name` defaults to the last segment of the path. TTransform is the root's transform type:
    // RegisterTemplate<RectTransform>(...) for a UI view.
    template <class TTransform = Transform>
    static void RegisterTemplate(std::string path, Template::Builder builder, std::string name = {}) {
        AddTemplate(std::move(path), std::move(builder), std::move(name), &GameObject::CreateSuspendedWith<TTransform>);
    }
    static const Template* LoadTemplate(std::string_view path);
    static Task<const Template*> LoadTemplateAsync(std::string_view path);

    template <class T>
    static void RegisterAsset(std::string path, std::shared_ptr<T> asset) {
        Instance().AddAsset(std::move(path), std::type_index(typeid(T)), std::move(asset));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Instance().FindAsset(path, std::type_index(typeid(T))));
    }
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string_view path) {
        TaskCompletionSource<std::shared_ptr<T>> completion;
        std::string key(path);
        Instance().Defer([completion, key]() mutable { completion.TrySetResult(Load<T>(key)); });
        return completion.GetTask();
    }

    void OnFrameStart() override;

private:
    static Resources& Instance();
    static void AddTemplate(std::string path, Template::Builder builder, std::string name,
                            Template::RootMaker makeRoot);
    void AddAsset(std::string path, std::type_index type, std::shared_ptr<void> asset);
    std::shared_ptr<void> FindAsset(std::string_view path, std::type_index type) const;
    void Defer(std::function<void()> completion);

    struct Asset {
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::map<std::string, Template, std::less<>> _templates;
    std::map<std::string, Asset, std::less<>> _assets;
    std::vector<std::function<void()>> _deferred;
};

// Builds a copy of the template under `parent` (null: a root of the creation scene), named
// "<name>(Clone)". The whole copy is built before any of it wakes; then Awake and OnEnable run.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr, const nlohmann::json& params = {});
GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The copy's root component of type T, or null (the copy stays).
template <class T>
T* Instantiate(const Template& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

}  // namespace engine
