/*
 * Checks that a scene object can be built from a template file through "use", with its own keys
 * and an "override" block laid over what the template gives. The tests write templates and a scene
 * into the fixture's folder, load the scene and compare the resulting objects with what template
 * and use should add up to. They go from one template used twice, through templates built on
 * templates, to buttons that point back at the object they are placed in. The last test loads a
 * series of faulty uses and checks that each message tells where the mistake is.
 */
#include "scenes/scene_templates.h"

#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "scenes/scene_fixture.h"
#include "support/deep_json.h"

namespace ih::test {
namespace {

using TemplatesTest = SceneFilesTest;

// "{name}" stands for the name of the use: for North, "{name}Post" becomes NorthPost and the
// target becomes North/Light. Light keeps its plain name, so two signs in one scene have two
// objects called Light, and only the path tells them apart. The spot record and the marks list are
// there to show that the two merge differently.
constexpr const char* kSignTemplate = R"({
  "about": "A sign on a post, with a light that is off until the sign is lit.",
  "name": "Sign", "tag": "Board", "active": false, "position": [1, 0, 0],
  "components": [
    {"type": "MeshRenderer", "mesh": "cube", "materialName": "wood"},
    {"type": "Sign", "text": "hello", "size": 2, "spot": {"x": 1, "label": "a"}, "marks": [1, 2],
     "target": "{name}/Light"}],
  "children": [
    {"name": "{name}Post", "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materialName": "wood"}]},
    {"name": "Light", "active": false}]})";

// Looks at direct children only and returns the first match, or null. A search of the whole world
// by name would not do for Light, which each sign has.
const Object* ChildNamed(const Object& parent, std::string_view name) {
  for (const Object* child : parent.Children())
    if (child->name == name) return child;
  return nullptr;
}

TEST_F(TemplatesTest, AUseGivesOnlyWhatDiffersFromItsTemplate) {
  Write("templates/sign.json", kSignTemplate);
  // The scene lies in scenes/ but names templates/sign.json, so the path of a use does not start
  // from the scene's own folder. Keys in "override" are component types such as Sign, or child
  // names with "{name}" already filled in, such as NorthPost. Inside a child, plain fields and
  // components stand side by side.
  const auto scene = Write("scenes/street.json", R"({"objects": [
    {"use": "templates/sign.json", "name": "North", "position": [0, 0, 5], "active": true,
     "override": {
       "Sign": {"text": "north", "spot": {"label": "b"}, "marks": [7]},
       "NorthPost": {"scale": [1, 3, 1], "MeshRenderer": {"materialName": "metal"}},
       "Light": {"active": true}},
     "children": [{"name": "Flag"}]},
    {"use": "templates/sign.json", "name": "South"}]})");
  ASSERT_EQ(Load(scene), "");

  const Object& north = Get("North");
  EXPECT_EQ(north.tag, "Board");
  EXPECT_TRUE(north.ActiveSelf());
  EXPECT_EQ(north.Position(), glm::vec3(0, 0, 5));
  const Sign& sign = *north.Get<Sign>();
  EXPECT_EQ(sign.text, "north");
  EXPECT_EQ(sign.size, 2.0f);
  EXPECT_EQ(sign.spot.x, 1.0f) << "a record merges field by field";
  EXPECT_EQ(sign.spot.label, "b");
  EXPECT_EQ(sign.marks, std::vector<int>{7}) << "a list is replaced whole";
  // Three are the post and the light of the template plus Flag. The assertion also guards the
  // index 2 below.
  ASSERT_EQ(north.Children().size(), 3u);
  EXPECT_EQ(north.Children()[2]->name, "Flag") << "added children come after the template's";
  const Object* post = ChildNamed(north, "NorthPost");
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->transform.scale, glm::vec3(1, 3, 1));
  EXPECT_EQ(post->Get<MeshRenderer>()->materialName, "metal");
  EXPECT_EQ(post->Get<MeshRenderer>()->mesh, "cylinder");
  const Object* light = ChildNamed(north, "Light");
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->ActiveSelf());
  EXPECT_EQ(sign.target.Get(), light) << "\"{name}/Light\" names this use's own child";

  // South overrides nothing, so these are the template's own values. They also show that North's
  // changes, made earlier in the same load, did not leak into the template both share.
  const Object& south = Get("South");
  EXPECT_FALSE(south.ActiveSelf());
  EXPECT_EQ(south.Position(), glm::vec3(1, 0, 0));
  EXPECT_EQ(south.Get<Sign>()->text, "hello");
  EXPECT_EQ(south.Get<MeshRenderer>()->materialName, "wood");
  EXPECT_NE(ChildNamed(south, "SouthPost"), nullptr);
  EXPECT_EQ(south.Get<Sign>()->target->Parent(), &south);
}

// The chain is sign, gantry, tall_gantry, scene, and the outermost layer wins. BridgeRight's text
// goes from "hello" to "right" in the gantry and to "exit" in the scene, while BridgeLeft keeps
// "hello" and gets size 4 from the variant.
TEST_F(TemplatesTest, TemplatesUseTemplatesAndVariantsChangeTheirBase) {
  Write("templates/sign.json", kSignTemplate);
  Write("templates/gantry.json", R"({"name": "Gantry", "children": [
    {"use": "templates/sign.json", "name": "{name}Left", "position": [-2, 0, 0]},
    {"use": "templates/sign.json", "name": "{name}Right", "position": [2, 0, 0],
     "override": {"Sign": {"text": "right"}}}]})");
  // A variant is a template whose root is itself a use. It gives no name, so "{name}Left" is
  // filled in from the scene's use and means BridgeLeft.
  Write("templates/tall_gantry.json", R"({"use": "templates/gantry.json", "scale": [1, 2, 1],
    "override": {"{name}Left": {"Sign": {"size": 4}}}})");
  const auto scene = Write("scene.json", R"({"objects": [
    {"use": "templates/tall_gantry.json", "name": "Bridge",
     "override": {"BridgeRight": {"active": true, "Sign": {"text": "exit"}}}}]})");
  ASSERT_EQ(Load(scene), "");
  EXPECT_EQ(Get("Bridge").transform.scale, glm::vec3(1, 2, 1));
  EXPECT_EQ(Get("BridgeLeft").Get<Sign>()->size, 4.0f);
  EXPECT_EQ(Get("BridgeLeft").Get<Sign>()->text, "hello");
  EXPECT_EQ(Get("BridgeRight").Get<Sign>()->text, "exit");
  EXPECT_TRUE(Get("BridgeRight").ActiveSelf());
  // The name is built in two steps: the gantry makes "{name}Right" into BridgeRight, and the sign
  // inside it makes "{name}Post" into BridgeRightPost.
  EXPECT_NE(world.Find("BridgeRightPost"), nullptr);
}

TEST_F(TemplatesTest, AButtonInATemplateCanCloseTheObjectItIsPlacedIn) {
  Write("templates/note.json", R"({"children": [
    {"name": "Close", "components": [{"type": "Button", "label": "Close",
      "onClick": [{"call": "Object.Hide", "target": "{name}"}]}]}]})");
  // The override finds the child by its template name, Close, and then renames it. The new names
  // let the test reach each button by a name of its own.
  const auto scene = Write("scene.json", R"({"objects": [
    {"use": "templates/note.json", "name": "First",
     "override": {"Close": {"name": "FirstClose", "Button": {"label": "Done"}}}},
    {"use": "templates/note.json", "name": "Second",
     "override": {"Close": {"name": "SecondClose"}}}]})");
  ASSERT_EQ(Load(scene), "");
  EXPECT_EQ(Get("FirstClose").Get<Button>()->label, "Done");
  // Only Second may disappear: the "{name}" in the click target must have been filled in for each
  // use. The click also shows that renaming the button kept its onClick list.
  ASSERT_TRUE(Get("SecondClose").Get<Button>()->Click());
  EXPECT_FALSE(Get("Second").ActiveSelf());
  EXPECT_TRUE(Get("First").ActiveSelf());
}

TEST_F(TemplatesTest, AMistakeInAUseNamesTheFileTheObjectAndWhatIsWrong) {
  // The templates are written once and serve all rows; only scene.json changes from row to row.
  // Some are faulty themselves: one uses itself, one misspells a field, two nest too deep and one
  // repeats a key inside a child.
  Write("templates/sign.json", kSignTemplate);
  Write("templates/loop.json", R"({"use": "templates/loop.json"})");
  Write("templates/typo.json", R"({"components": [{"type": "Sign", "txet": "x"}]})");
  Write("templates/deep.json", R"({"children": [)" + DeepChildren(10000) + "]}");
  Write("templates/deeparray.json", R"({"about": )" + DeepArray(1000000) + "}");
  Write("templates/twice.json", R"({"name": "A", "children": [{"name": "B", "active": true, "active": false}]})");
  // A row's use is the inside of one scene object, without its braces.
  struct Case {
    const char* use;
    std::vector<const char*> expected;
  };
  // A wrong override is reported against the scene and the object, with the path down to the
  // field, as in Sign.spot.y. A template that cannot be read as data is reported under its own
  // file name. The "$from" row makes sure that this key is refused when a scene file gives it.
  const Case cases[] = {
      {R"("use": "templates/sign.json", "name": "N", "override": {"Sign": {"colour": 1}})",
       {"scene.json: object 'N': override Sign.colour", "has no field \"colour\""}},
      {R"("use": "templates/sign.json", "name": "N", "override": {"Sign": {"spot": {"y": 1}}})",
       {"scene.json: object 'N'", "override Sign.spot.y", "has no field \"y\""}},
      {R"("use": "templates/sign.json", "name": "N", "override": {"NPost": {"MeshRenderer": {"colour": 1}}})",
       {"object 'N/NPost'", "override MeshRenderer.colour"}},
      {R"("use": "templates/sign.json", "name": "N", "override": {"Text": {"text": "x"}})",
       {"object 'N'", "override Text: the template has no such component"}},
      {R"("use": "templates/sign.json", "name": "N", "override": {"Ghost": {"active": true}})",
       {"object 'N'", "override \"Ghost\": the template has no component or child"}},
      {R"("use": "templates/sign.json", "name": "N", "override": {"Sign": {"type": "Text"}})",
       {"override Sign.type: a component's type cannot change"}},
      {R"("use": "templates/sign.json", "name": "N", "colour": 1)", {"object 'N': unknown key \"colour\""}},
      {R"("use": "templates/nowhere.json", "name": "N")",
       {"object 'N'", "\"templates/nowhere.json\": ", "nowhere.json: cannot be read (it is missing)"}},
      {R"("use": "../outside.json", "name": "N")", {"names a file inside the assets folder"}},
      {R"("use": "templates/loop.json", "name": "N")", {"\"templates/loop.json\" uses itself"}},
      {R"("use": "templates/typo.json", "name": "N")",
       {"scene.json: object 'N' (from templates/typo.json) > Sign", "unknown field \"txet\""}},
      {R"("name": "N", "$from": "templates/sign.json")", {"object 'N': unknown key \"$from\""}},
      {R"("use": "templates/deep.json", "name": "N")", {"deep.json: nests deeper than 64 levels"}},
      {R"("use": "templates/deeparray.json", "name": "N")", {"deeparray.json: nests deeper than 64 levels"}},
      {R"("use": "templates/twice.json", "name": "N")", {"twice.json: gives the key \"active\" twice"}},
  };
  for (const Case& c : cases) {
    World fresh;
    fresh.SetSettings(&store);
    // The third argument is the assets folder, from which "templates/..." is resolved and which
    // "../outside.json" would leave.
    SceneLoader loader(components, operations, dir);
    std::string error;
    const auto scene = Write("scene.json", std::string(R"({"objects": [{)") + c.use + "}]}");
    EXPECT_FALSE(loader.Load(fresh, scene, error)) << c.use;
    // The parts are looked for one by one, so neither their order nor the words between them
    // matter.
    for (const char* part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << "got: " << error;
  }
}

}  // namespace
}  // namespace ih::test
