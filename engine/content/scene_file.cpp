/*
 * Turns JSON scene text into a SceneDescription and later instantiates that description through
 * Resources. Reading is strict and happens first: the Read functions throw Invalid, and Parse logs
 * it and returns nothing, so no half-read scene gets out. Building is lenient: BuildObject drops a
 * subtree it cannot create and carries on. Register links the two by handing the scene manager a
 * builder that owns the description.
 */
#include "engine/content/scene_file.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/platform/read_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

namespace engine {
namespace {

// Raised while reading one file; Parse turns it into the single error line.
struct Invalid {
    std::string where;
    std::string what;
};

// "objects[0].position"; members of the document itself are named alone.
std::string Path(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : fmt::format("{0}.{1}", where, key);
}

// The pointer aims into `node` and lives no longer than it. A member set to JSON null counts as
// present, so "position": null is refused by its reader instead of taking the default.
const nlohmann::json* Member(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string ReadString(const nlohmann::json& node, const char* key, const std::string& where) {
    const nlohmann::json* value = Member(node, key);
    if (value == nullptr) throw Invalid{where.empty() ? "the document" : where, fmt::format("has no \"{0}\"", key)};
    if (!value->is_string() || value->get_ref<const std::string&>().empty())
        throw Invalid{Path(where, key), "must be a non-empty string"};
    return value->get<std::string>();
}

// The fallback serves a missing member only; one that is present but malformed rejects the file.
Vector3 ReadVector(const nlohmann::json& node, const char* key, const std::string& where, Vector3 fallback) {
    const nlohmann::json* value = Member(node, key);
    if (value == nullptr) return fallback;
    const auto invalid = [&] { return Invalid{Path(where, key), "must be an array of 3 finite numbers"}; };
    if (!value->is_array() || value->size() != 3) throw invalid();
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& component = (*value)[static_cast<size_t>(i)];
        if (!component.is_number()) throw invalid();
        // A double beyond float range becomes an infinity here, and is refused with the rest.
        result[i] = static_cast<float>(component.get<double>());
        if (!std::isfinite(result[i])) throw invalid();
    }
    return result;
}

SceneObjectDescription ReadObject(const nlohmann::json& node, const std::string& where, int depth) {
    // Checked before anything is read, which bounds the recursion. Top-level objects have depth 1,
    // so with a limit of 32 an object at depth 32 is read and its child at 33 is refused.
    if (depth > SceneFile::kMaxDepth)
        throw Invalid{where, fmt::format("is nested deeper than {0} levels", SceneFile::kMaxDepth)};
    if (!node.is_object()) throw Invalid{where, "must be an object"};
    SceneObjectDescription object;
    object.templatePath = ReadString(node, "template", where);
    // The name may be left out, but ReadString still refuses an empty one.
    if (Member(node, "name") != nullptr) object.name = ReadString(node, "name", where);
    // The description's own initial values are the fallbacks, so the defaults are kept in one
    // place, the struct.
    object.position = ReadVector(node, "position", where, object.position);
    object.rotation = ReadVector(node, "rotation", where, object.rotation);
    object.scale = ReadVector(node, "scale", where, object.scale);
    if (const nlohmann::json* active = Member(node, "active")) {
        if (!active->is_boolean()) throw Invalid{where + ".active", "must be true or false"};
        object.active = active->get<bool>();
    }
    if (const nlohmann::json* params = Member(node, "params")) {
        if (!params->is_object()) throw Invalid{where + ".params", "must be an object"};
        object.params = *params;
    }
    if (const nlohmann::json* children = Member(node, "children")) {
        if (!children->is_array()) throw Invalid{where + ".children", "must be an array"};
        object.children.reserve(children->size());
        // Each level extends the location, so a bad vector in the third child of the first object
        // is reported at "objects[0].children[2].position".
        for (size_t i = 0; i < children->size(); ++i)
            object.children.push_back(
                ReadObject((*children)[i], fmt::format("{0}.children[{1}]", where, i), depth + 1));
    }
    return object;
}

void BuildObject(const std::string& sceneName, const SceneObjectDescription& object, Transform* parent) {
    const Template* original = Resources::LoadTemplate(object.templatePath);
    if (original == nullptr) {
        Log::Error(
            fmt::format("Scene '{0}': template '{1}' is not registered; the object and its children are skipped.",
                        sceneName, object.templatePath));
        return;
    }
    // The builder runs inside this call, before the file's values are applied below, so the file
    // wins over any name or root transform the builder set.
    GameObject* copy = Instantiate(*original, parent, object.params);
    if (copy == nullptr) return;  // its builder destroyed it
    // The scene is still asleep while it builds, so Awake sees these values.
    if (object.name) copy->SetName(*object.name);
    Transform* transform = copy->transform();
    // All three are written even when the file leaves them out, so a missing position resets the
    // root to zero whatever the builder chose.
    transform->SetLocalPosition(object.position);
    transform->SetLocalRotation(Euler(object.rotation));
    transform->SetLocalScale(object.scale);
    // Only false is applied; true leaves the active state as the builder left it.
    if (!object.active) copy->SetActive(false);
    for (const auto& child : object.children) BuildObject(sceneName, child, transform);
}

}  // namespace

std::optional<SceneDescription> SceneFile::Parse(std::string_view text, std::string_view source) {
    // Logs the one error line and yields the empty result, for example "Scene file 'a.json':
    // objects[0].position must be an array of 3 finite numbers."
    const auto fail = [&](std::string_view what) {
        Log::Error(fmt::format("Scene file '{0}': {1}.", source, what));
        return std::nullopt;
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // nlohmann counts bytes from 1, like an editor's column.
        return fail(fmt::format("not valid JSON (at byte {0})", error.byte));
    }
    try {
        if (!document.is_object()) throw Invalid{"the document", "must be an object"};
        SceneDescription scene;
        // The empty location stands for the document: a missing name reads "the document has no
        // "name"", an empty one "name must be a non-empty string".
        scene.name = ReadString(document, "name", "");
        const nlohmann::json* objects = Member(document, "objects");
        if (objects == nullptr) throw Invalid{"the document", "has no \"objects\""};
        if (!objects->is_array()) throw Invalid{"objects", "must be an array"};
        scene.objects.reserve(objects->size());
        for (size_t i = 0; i < objects->size(); ++i)
            scene.objects.push_back(ReadObject((*objects)[i], fmt::format("objects[{0}]", i), 1));
        return scene;
    } catch (const Invalid& invalid) {
        return fail(fmt::format("{0} {1}", invalid.where, invalid.what));
    }
}

void SceneFile::Build(const SceneDescription& scene) {
    for (const auto& object : scene.objects) BuildObject(scene.name, object, nullptr);
}

int SceneFile::Register(SceneManager& sceneManager, SceneDescription scene) {
    // The builder outlives this call and may be copied or run more than once, so its copies share
    // one immutable description.
    auto shared = std::make_shared<const SceneDescription>(std::move(scene));
    return sceneManager.RegisterScene(shared->name, [shared](Scene&) { Build(*shared); });
}

int SceneFile::RegisterFromFile(SceneManager& sceneManager, const std::filesystem::path& path) {
    const FileContents file = ReadFileContents(path);
    if (!file.Read()) {
        Log::Error(fmt::format("Scene file '{0}' could not be read: {1}.", path.string(), file.error));
        return -1;
    }
    auto scene = Parse(file.bytes, path.string());
    // The result is a build index or -1, and RegisterFolder counts a file as registered when it is
    // not negative.
    return scene ? Register(sceneManager, std::move(*scene)) : -1;
}

int SceneFile::RegisterFolder(SceneManager& sceneManager, const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code forms report failure without throwing. If the folder cannot be opened the
    // iterator equals `end`; if a later step fails, the files found so far are dropped too and
    // nothing is registered.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;  // an entry that cannot be examined is passed over, not the folder
        // The extension is compared case-sensitively, so "A.JSON" is passed over, and subfolders
        // are not entered.
        if (it->path().extension() == ".json" && it->is_regular_file(entryError)) files.push_back(it->path());
    }
    if (error) {
        Log::Error(fmt::format("Scene folder '{0}' could not be read.", folder.string()));
        return 0;
    }
    // Directory order is unspecified; sorting keeps the registration order the same on every run.
    // The comparison is textual, so "Level10.json" comes before "Level2.json".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    int registered = 0;
    for (const auto& file : files)
        if (RegisterFromFile(sceneManager, file) >= 0) ++registered;
    return registered;
}

}  // namespace engine
