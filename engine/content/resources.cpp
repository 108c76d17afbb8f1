/*
 * Keeps templates and assets by path in the current world's instance and turns templates into live
 * objects. Async loads queue a closure that OnFrameStart runs, and the lookup happens in there.
 * Both Instantiate overloads make a sleeping root, let the builder fill it, then resume it.
 */
#include "engine/content/resources.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/world.h"

namespace engine {
namespace {
const nlohmann::json& EmptyParams() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

Resources::Resources(World& world) { (void)world; }

Resources::~Resources() = default;

Resources& Resources::Instance() { return World::Current().System<Resources>(); }

void Resources::AddTemplate(std::string path, Template::Builder builder, std::string name,
                            Template::RootMaker makeRoot) {
    if (name.empty()) {
        auto slash = path.rfind('/');
        name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    Template entry{path, std::move(name), std::move(builder), makeRoot};
    // The entry already holds its own copy of the path, so the key can be moved. Registering a
    // path again overwrites the entry in place: pointers from LoadTemplate stay valid but show the
    // new template.
    Instance()._templates.insert_or_assign(std::move(path), std::move(entry));
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Instance()._templates;
    auto it = templates.find(path);
    return it == templates.end() ? nullptr : &it->second;
}

Task<const Template*> Resources::LoadTemplateAsync(std::string_view path) {
    TaskCompletionSource<const Template*> completion;
    // The closure outlives this call and perhaps the caller's text, so it owns a copy of the path.
    std::string key(path);
    Instance().Defer([completion, key]() mutable { completion.TrySetResult(LoadTemplate(key)); });
    return completion.GetTask();
}

void Resources::AddAsset(std::string path, std::type_index type, std::shared_ptr<void> asset) {
    _assets.insert_or_assign(std::move(path), Asset{type, std::move(asset)});
}

std::shared_ptr<void> Resources::FindAsset(std::string_view path, std::type_index type) const {
    auto it = _assets.find(path);
    // Load casts the void pointer back unchecked, so the type must match exactly; an asset
    // registered as a derived type is not found through its base.
    if (it == _assets.end() || it->second.type != type) return nullptr;
    return it->second.value;
}

void Resources::Defer(std::function<void()> completion) { _deferred.push_back(std::move(completion)); }

void Resources::OnFrameStart() {
    // Requests made during this frame's completions wait for the next frame.
    auto ready = std::move(_deferred);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before
    // completions can queue new requests.
    _deferred.clear();
    for (auto& completion : ready) SafeCall(nullptr, completion);
}

GameObject* Instantiate(const Template& original, Transform* parent, const nlohmann::json& params) {
    GameObject* copy = original.makeRoot(original.name + "(Clone)", parent);
    Ref<GameObject> alive(copy);
    // Builders read their values with params.value(...), which needs an object.
    const nlohmann::json& values = params.is_object() ? params : EmptyParams();
    if (original.builder) SafeCall(nullptr, [&] { original.builder(*copy, values); });
    if (!alive) return nullptr;
    copy->Resume();
    // Resuming can run hooks that destroy the copy, so the result is read from the reference
    // again.
    return alive.Get();
}

GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = original.makeRoot(original.name + "(Clone)", parent);
    Ref<GameObject> alive(copy);
    // Placed before the builder runs, so the builder can already read the final position and
    // rotation.
    copy->transform()->SetPositionAndRotation(position, rotation);
    if (original.builder) SafeCall(nullptr, [&] { original.builder(*copy, EmptyParams()); });
    if (!alive) return nullptr;
    copy->Resume();
    return alive.Get();
}

}  // namespace engine
