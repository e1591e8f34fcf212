// What the loader demands of a scene beyond its syntax: overrides the template can take, and
// every component's own rules (field_rules.h) once references are bound.
#include "decoration/gym_name.h"
#include "scenes/scene_fixture.h"

#include <nlohmann/json.hpp>

namespace ih::test {
namespace {

using SceneChecksTest = SceneFilesTest;

// A gym name component with everything it needs, on one object that carries every kind of
// widget it points at; each case below breaks one thing, its `changes` (", \"key\": value")
// replacing the component's fields of those names.
std::string GymNameScene(const std::string& changes) {
  // The order matters: the changes are applied to objects[1].components[0], which must remain the
  // GymName of "Naming".
  nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Kit", "components": [
      {"type": "TextMesh"}, {"type": "InputField"}, {"type": "Button"}, {"type": "SpriteRenderer"}]},
    {"name": "Naming", "components": [
      {"type": "GymName", "NamePanel": "Kit", "LogoPanel": "Kit", "displayText": "Kit", "inputField": "Kit",
       "updateButton": "Kit", "LogoButton": "Kit", "RightButton": "Kit", "LeftButton": "Kit",
       "ChangeSprite": "Kit", "NameCamera": "Kit", "targetPosition": "Kit", "Sprite": ["logo_a"]}]}]})");
  // `substr(1)` drops the leading comma, so `, "speed": 0` becomes the object `{ "speed": 0}`,
  // whose keys replace those of the same name. An empty string has to be skipped, because
  // `substr(1)` throws on it.
  if (!changes.empty())
    scene["objects"][1]["components"][0].update(nlohmann::json::parse("{" + changes.substr(1) + "}"));
  return scene.dump();
}

// Guards the cases below: if the unbroken scene failed to load, their faults could no longer be
// put down to the one thing each of them changes.
TEST_F(SceneChecksTest, TheGymNameSceneOfTheseCasesLoadsWhenNothingIsBroken) {
  ASSERT_EQ(Load(Write("scene.json", GymNameScene(""))), "");
}

TEST_F(SceneChecksTest, AMistakeInTheSceneNamesTheFileTheObjectAndTheField) {
  // Written once, since the cases that use this template only read it; the loop rewrites nothing
  // but scene.json.
  Write("templates/kit.json", R"({"components": [{"type": "Button", "label": "Go"}]})");
  struct Case {
    const char* what;
    std::string scene;
    std::string expected;
  };
  // Each expected text leads from the file through the object to the component's field. An entry
  // of a list adds its index counted from 0, as in Cameras[1], and an object made from a template
  // also names the template's file.
  const Case cases[] = {
      {"an override of a field the template lacks",
       R"({"objects": [{"use": "templates/kit.json", "name": "Go", "override": {"Button": {"colour": 1}}}]})",
       "scene.json: object 'Go': override Button.colour: the template's Button has no field \"colour\""},
      {"a required reference left empty", GymNameScene(R"(, "NameCamera": null)"),
       "scene.json: object 'Naming' > GymName.NameCamera: is not set"},
      {"a required reference left out", GymNameScene(R"(, "targetPosition": null)"),
       "scene.json: object 'Naming' > GymName.targetPosition: is not set"},
      {"a speed of 0", GymNameScene(R"(, "speed": 0)"),
       "scene.json: object 'Naming' > GymName.speed: must be above 0, not 0"},
      {"an empty list that is drawn from", GymNameScene(R"(, "Sprite": [])"),
       "scene.json: object 'Naming' > GymName.Sprite: must not be empty; the game draws from it"},
      {"a list with an empty reference",
       R"({"objects": [{"name": "Cam"}, {"name": "Ads", "components": [{"type": "AdvertiserScript",
           "Cameras": ["Cam", null]}]}]})",
       "scene.json: object 'Ads' > AdvertiserScript.Cameras[1]: is not set"},
      {"a number out of its range", R"({"objects": [{"name": "Bar", "components": [{"type": "Image",
           "fillAmount": 1.5}]}]})",
       "scene.json: object 'Bar' > Image.fillAmount: must be from 0 to 1, not 1.5"},
      {"a rule broken inside a template", R"({"objects": [{"use": "templates/kit.json", "name": "Go",
           "components": [{"type": "PathMover", "speed": -1}]}]})",
       "scene.json: object 'Go' (from templates/kit.json) > PathMover.speed: must be above 0, not -1"},
  };
  // Load() would put each scene into the fixture's one world, so the loader is called directly
  // with a new world for each case. The fixture's registry, settings store and folder are shared.
  for (const Case& c : cases) {
    World fresh;
    fresh.SetSettings(&store);
    SceneLoader loader(components, operations, dir);
    std::string error;
    const auto scene = Write("scene.json", c.scene);
    EXPECT_FALSE(loader.Load(fresh, scene, error)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error;
  }
}

// Counts the hooks it gets, so a test can tell that a broken scene never ran.
class HookCounter : public ComponentOf<HookCounter> {
 public:
  static constexpr const char* kTypeName = "HookCounter";
  // Static because the loader creates the components and the test holds none of them. The count
  // covers all instances together.
  static inline int hooks = 0;

 protected:
  void OnCreate() override { ++hooks; }
  void OnEnable() override { ++hooks; }
};

TEST_F(SceneChecksTest, ASceneThatFailsItsChecksNeverRunsAndLeavesNothing) {
  // SetUp registers the game's types and Sign, so this type has to be added before the scene that
  // names it is loaded.
  components.Register<HookCounter>();
  // The count outlives a single test run, for example when gtest repeats the tests in one process.
  HookCounter::hooks = 0;
  // The sound object comes first: a loader that ran hooks object by object would have counted some
  // before it reached the broken GymName.
  const auto scene = Write("scene.json", R"({"objects": [
    {"name": "Early", "components": [{"type": "HookCounter"}]},
    {"name": "Naming", "components": [{"type": "GymName"}]}]})");
  const std::string error = Load(scene);
  EXPECT_NE(error.find("GymName.NamePanel: is not set"), std::string::npos) << error;
  EXPECT_EQ(HookCounter::hooks, 0);
  // The sound object must be gone too, so a failed load leaves no half of a scene behind.
  EXPECT_TRUE(world.Objects().empty());
  // The world keeps the same message that the load returned.
  EXPECT_EQ(world.SceneError(), error);
}

}  // namespace
}  // namespace ih::test
