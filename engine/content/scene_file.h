#pragma once

#include "engine/math/vector.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager;

// One template instance of a scene file. The transform is local to the parent instance (or the
// scene for a top-level object); `rotation` is Euler degrees in the engine's convention.
struct SceneObjectDescription {
    std::string templatePath;
    std::optional<std::string> name;  // replaces "<template name>(Clone)"
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
    bool active = true;
    nlohmann::json params = nlohmann::json::object();
    std::vector<SceneObjectDescription> children;
};

struct SceneDescription {
    std::string name;
    std::vector<SceneObjectDescription> objects;
};

// Level scenes stored as JSON: {"name": "Level01", "objects": [{"template": "Props/Crate", ...}]}.
// Files are outside input: any member of the wrong type, a missing required member or children
// nested deeper than kMaxDepth rejects the whole file with one error line naming the file and the
// member. Optional members default to the identity transform, active, empty params, no children;
// unknown members are ignored.
class SceneFile final {
public:
    static constexpr int kMaxDepth = 32;  // levels of objects, top level included

    // `source` names the text in error lines (the file path).
    static std::optional<SceneDescription> Parse(std::string_view text, std::string_view source = "<text>");

    // Instantiates every object in file order into the scene being built (or the creation scene),
    // children under their parent instance. A template that is not registered is logged and
    // skipped with its children; the rest still loads.
    static void Build(const SceneDescription& scene);

    // Registers a scene whose builder runs Build; returns its build index.
    static int Register(SceneManager& sceneManager, SceneDescription scene);
    // -1 (and an error line) when the file cannot be read (nor one over kMaxFileReadBytes) or parsed.
    static int RegisterFromFile(SceneManager& sceneManager, const std::filesystem::path& path);
    // Every *.json file of the folder, in file name order; returns how many were registered.
    static int RegisterFolder(SceneManager& sceneManager, const std::filesystem::path& folder);
};

}  // namespace engine
