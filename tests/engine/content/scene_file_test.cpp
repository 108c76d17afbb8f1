/*
 * Turns JSON scene descriptions into registered scenes and checks the objects that loading them
 * yields. SceneFile::Parse checks the text and its structure, Register hands the result to the
 * scene manager, and a later load gives objects built from named templates. The fixture registers
 * two templates that attach a Probe, which lets the tests see params and the state at wake-up.
 * Errors go to the log, so the tests compare its messages or require it to be empty.
 */
#include "engine/content/scene_file.h"

#include "engine/content/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_fixture.h"

#include <fstream>
#include <string>

namespace {

using engine::GameObject;
using engine::SceneFile;
using engine::Vector3;

// Records what its object looked like when it woke, and the params its builder was given.
struct Probe : engine::Behaviour {
    int hp = 0;
    Vector3 positionAtAwake{0.0f};
    bool awoke = false;
    // Copies the position instead of leaving it to be read later, because a transform applied
    // after Awake would look right by the time a test checks it.
    void Awake() override {
        awoke = true;
        positionAtAwake = transform()->LocalPosition();
    }
};

class SceneFileTest : public testing_support::WorldFixture {
protected:
    SceneFileTest() {
        engine::Resources::RegisterTemplate("Props/Crate", [](GameObject& root, const nlohmann::json& params) {
            // Params without an hp leave 0, so a nonzero hp in a test came from the scene text.
            root.AddComponent<Probe>()->hp = params.value("hp", 0);
        });
        engine::Resources::RegisterTemplate(
            "Props/Lamp", [](GameObject& root, const nlohmann::json&) { root.AddComponent<Probe>(); });
    }

    std::filesystem::path Write(const std::string& fileName, const std::string& text) {
        auto path = _folder.Path() / fileName;
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::Scene* Load(const std::string& name) {
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. The load finishes
        // during the one Step, after which the scene can be found by name.
        EXPECT_NE(world().Scenes().LoadSceneAsync(name), nullptr);
        Step();
        return world().Scenes().GetSceneByName(name);
    }

    testing_support::TempFolder _folder{"scene-file-test"};
};

// An object nested `levels` deep: objects[0].children[0]...
std::string Nested(int levels) {
    std::string text = R"({"template":"Props/Crate"})";
    // Wraps the innermost object levels - 1 times: Nested(3) is a crate in a crate in a crate.
    for (int i = 1; i < levels; ++i) text = R"({"template":"Props/Crate","children":[)" + text + "]}";
    return R"({"name":"Deep","objects":[)" + text + "]}";
}

TEST_F(SceneFileTest, RejectsBadFilesWithOneLineNamingTheMember) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string prefix = "Scene file 'level.json': ";
    // The x in {"name": x} is the tenth byte. 1e300 is a valid JSON number and a finite double but
    // too large for a float, so it is refused as not finite. Template names such as A are
    // unregistered and still pass this stage, as the errors reported are about other members.
    const Case cases[] = {
        {R"({"name": x})", "not valid JSON (at byte 10)."},  // counted from 1, as editors do
        {R"([1, 2])", "the document must be an object."},
        {R"({"objects": []})", "the document has no \"name\"."},
        {R"({"name": 5, "objects": []})", "name must be a non-empty string."},
        {R"({"name": "L"})", "the document has no \"objects\"."},
        {R"({"name": "L", "objects": {}})", "objects must be an array."},
        {R"({"name": "L", "objects": [7]})", "objects[0] must be an object."},
        {R"({"name": "L", "objects": [{"position": [0, 0, 0]}]})", "objects[0] has no \"template\"."},
        {R"({"name": "L", "objects": [{"template": ""}]})", "objects[0].template must be a non-empty string."},
        {R"({"name": "L", "objects": [{"template": "A", "name": null}]})",
         "objects[0].name must be a non-empty string."},
        {R"({"name": "L", "objects": [{"template": "A", "position": [1, 2]}]})",
         "objects[0].position must be an array of 3 finite numbers."},
        {R"({"name": "L", "objects": [{"template": "A", "rotation": [1, "2", 3]}]})",
         "objects[0].rotation must be an array of 3 finite numbers."},
        {R"({"name": "L", "objects": [{"template": "A", "scale": [1, 1e300, 1]}]})",
         "objects[0].scale must be an array of 3 finite numbers."},
        {R"({"name": "L", "objects": [{"template": "A", "active": 1}]})", "objects[0].active must be true or false."},
        {R"({"name": "L", "objects": [{"template": "A", "params": [1]}]})", "objects[0].params must be an object."},
        {R"({"name": "L", "objects": [{"template": "A", "children": [{"template": "B", "children": {}}]}]})",
         "objects[0].children[0].children must be an array."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        EXPECT_FALSE(SceneFile::Parse(c.text, "level.json").has_value());
        EXPECT_EQ(log().Messages(), std::vector<std::string>{prefix + c.error});
    }
}

TEST_F(SceneFileTest, CapsHowDeepChildrenNest) {
    // The limit itself is allowed: 32 nested objects parse and 33 do not.
    EXPECT_TRUE(SceneFile::Parse(Nested(SceneFile::kMaxDepth), "deep.json").has_value());
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_FALSE(SceneFile::Parse(Nested(SceneFile::kMaxDepth + 1), "deep.json").has_value());
    EXPECT_EQ(log().CountContaining("is nested deeper than 32 levels."), 1);
}

TEST_F(SceneFileTest, LoadsNestedObjectsWithTheirTransformsNamesAndParams) {
    const auto path = Write("level01.json", R"({
        "name": "Level01",
        "objects": [
            {"template": "Props/Crate", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "params": {"hp": 40},
             "children": [
                {"template": "Props/Lamp", "name": "TopLamp", "position": [0, 1, 0], "active": false},
                {"template": "Props/Crate", "params": {"hp": 5}}
             ]},
            {"template": "Props/Lamp", "extra": "ignored"}
        ]})");
    EXPECT_EQ(SceneFile::RegisterFromFile(world().Scenes(), path), 0);
    engine::Scene* scene = Load("Level01");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2u);

    GameObject* crate = scene->RootAt(0);
    // Without a name the object takes the last part of the template path plus (Clone), so
    // Props/Crate gives Crate(Clone).
    EXPECT_EQ(crate->Name(), "Crate(Clone)");
    EXPECT_EQ(crate->transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(glm::dot(crate->transform()->LocalRotation(), engine::Euler(0, 90, 0)), 1.0f, 1e-5f);
    EXPECT_EQ(crate->transform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(crate->GetComponent<Probe>()->hp, 40);
    // Woken with the scene, after its transform was set.
    EXPECT_EQ(crate->GetComponent<Probe>()->positionAtAwake, Vector3(1, 2, 3));

    ASSERT_EQ(crate->ChildCount(), 2u);
    GameObject* lamp = crate->ChildAt(0);
    EXPECT_EQ(lamp->Name(), "TopLamp");
    EXPECT_EQ(lamp->transform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(lamp->ActiveSelf());
    // An object loaded inactive is built with its component, but Awake has not run.
    EXPECT_FALSE(lamp->GetComponent<Probe>()->awoke);
    GameObject* inner = crate->ChildAt(1);
    EXPECT_EQ(inner->Name(), "Crate(Clone)");
    EXPECT_EQ(inner->GetComponent<Probe>()->hp, 5);
    EXPECT_EQ(inner->transform()->LocalScale(), Vector3(1, 1, 1));

    EXPECT_EQ(scene->RootAt(1)->Name(), "Lamp(Clone)");
    EXPECT_TRUE(scene->RootAt(1)->ActiveInHierarchy());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SceneFileTest, SkipsAnUnregisteredTemplateWithItsChildrenAndLoadsTheRest) {
    auto scene = SceneFile::Parse(R"({"name": "Level02", "objects": [
        {"template": "Props/Crate"},
        {"template": "Props/Missing", "children": [{"template": "Props/Lamp"}]},
        {"template": "Props/Lamp"}]})");
    ASSERT_TRUE(scene.has_value());
    SceneFile::Register(world().Scenes(), std::move(*scene));
    engine::Scene* loaded = Load("Level02");
    ASSERT_NE(loaded, nullptr);
    // Three entries less the missing one leave two. The lamp nested under it goes too and gets no
    // message of its own.
    ASSERT_EQ(loaded->RootCount(), 2u);
    EXPECT_EQ(loaded->RootAt(0)->Name(), "Crate(Clone)");
    EXPECT_EQ(loaded->RootAt(1)->Name(), "Lamp(Clone)");
    EXPECT_EQ(
        log().Messages(),
        std::vector<std::string>{
            "Scene 'Level02': template 'Props/Missing' is not registered; the object and its children are skipped."});
}

TEST_F(SceneFileTest, RegistersEveryJsonFileOfAFolderInNameOrder) {
    // Written out of order, so that a.json coming first must be due to sorting by file name.
    // c.json is refused without stopping the others, and notes.txt is not a .json file, which
    // gives 2.
    Write("b.json", R"({"name": "Second", "objects": []})");
    Write("a.json", R"({"name": "First", "objects": []})");
    Write("c.json", R"({"name": 3})");
    Write("notes.txt", R"({"name": "Ignored", "objects": []})");
    auto& scenes = world().Scenes();
    const int before = scenes.SceneCountInBuildSettings();
    EXPECT_EQ(SceneFile::RegisterFolder(scenes, _folder.Path()), 2);
    EXPECT_EQ(scenes.SceneCountInBuildSettings(), before + 2);
    EXPECT_EQ(log().CountContaining("c.json': name must be a non-empty string."), 1);
    // New scenes are appended, so the old count is the index of the first one added.
    ASSERT_NE(scenes.LoadSceneAsync(before), nullptr);
    Step();
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "First");

    // Drops the c.json error so that the list below holds just the two failures; a missing file
    // returns -1 and a missing folder 0.
    log().Clear();
    EXPECT_EQ(SceneFile::RegisterFromFile(scenes, _folder.Path() / "none.json"), -1);
    EXPECT_EQ(SceneFile::RegisterFolder(scenes, _folder.Path() / "none"), 0);
    EXPECT_EQ(log().Messages(),
              (std::vector<std::string>{
                  "Scene file '" + (_folder.Path() / "none.json").string() + "' could not be read: it does not exist.",
                  "Scene folder '" + (_folder.Path() / "none").string() + "' could not be read."}));
}

}  // namespace
