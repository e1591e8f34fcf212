// Reading the asset declarations: the shipped ones load, and a mistake in any file stops the
// game with a message naming the file, the declaration and the key.

#include "platform/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/assets/generated_art.h"
#include "scenes/game_scenes.h"
#include "support/deep_json.h"

namespace ih::test {
namespace {

namespace fs = std::filesystem;

// The smallest valid declaration of each file; a case replaces one of them.
const std::map<std::string, std::string> kValid{
    {"materials.json", R"({"materials": {"wall": {"color": [0.9, 0.9, 0.8], "texture": "plaster"}}})"},
    {"meshes.json", R"({"meshes": {"cube": {"shape": "cube"}}})"},
    {"sounds.json", R"({"buttonPress": "click", "sounds": {"click": {"length": 0.1,
        "layers": [{"kind": "tone", "frequency": 2000}]}}})"},
    {"sprites.json", R"({"sprites": {"panel": {"look": "panel"}, "star": {"picture": "sparkle"}}})"},
    {"effects.json", R"({"effects": {"shine": {"sprite": "star"}}})"},
    {"input.json", R"({"actions": {"Pause": {"keys": ["Escape"]}}})"},
};

// Gives a test a folder of its own to write declarations into. The folder is removed after the
// test, so files do not pass from one test to the next.
struct AssetLoaderTest : ::testing::Test {
  // The process number keeps test programs running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("ih-declared-" + std::to_string(::getpid()));

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Writes every file valid but `file`, which gets `text`; returns the loader's message.
  std::string LoadWith(const std::string& file, const std::string& text, AssetCatalogue& out) {
    // Every file is written again on each call, so the mistake of an earlier case cannot leak into
    // the next. Each stream is a temporary that closes at the end of its statement, so the text is
    // on disk before the loader reads it. `file` must be one of the names in kValid; with another
    // name the mistake would not be written at all.
    for (const auto& [name, valid] : kValid) std::ofstream(dir / name) << (name == file ? text : valid);
    std::string error;
    // Success gives an empty string, so a test that expects a clean load prints the loader's
    // message when it fails.
    return LoadAssetCatalogue(dir, out, error) ? std::string() : error;
  }
};

TEST(AssetDeclarations, TheShippedDeclarationsLoad) {
  AssetCatalogue assets;
  std::string error;
  ASSERT_TRUE(LoadAssetCatalogue(DefaultAssetsDirectory(), assets, error)) << error;
  EXPECT_TRUE(assets.FindMaterial("bench"));
  EXPECT_TRUE(assets.FindMesh("figure"));
  // The button sound is looked up by the name the declarations gave it, so this also shows that
  // the name leads to a declared sound.
  EXPECT_TRUE(assets.FindSound(assets.buttonPressSound));
  // Escape must lead to Pause and to no other action, since the whole list is compared.
  EXPECT_EQ(assets.ActionsOfKey("Escape"), std::vector<std::string>{"Pause"});
}

TEST_F(AssetLoaderTest, ValidDeclarationsFillTheCatalogue) {
  AssetCatalogue assets;
  // Replaces the materials and leaves the other five files valid. The values include the edges 0
  // for tiling and 1 for emissive, which must be accepted.
  ASSERT_EQ(LoadWith("materials.json", R"({"materials": {"skin": {"color": [0.2, 0.5, 0.9], "tiling": 0,
      "opacity": 0.5, "emissive": 1, "parts": {"head": [0.9, 0.7, 0.6]}}}})",
                     assets),
            "");
  const MaterialLook* skin = assets.FindMaterial("skin");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->color, glm::vec3(0.2f, 0.5f, 0.9f));
  // A declared 0 has to survive as 0 and not be taken for a value left out.
  EXPECT_EQ(skin->tiling, 0.0f);
  EXPECT_EQ(skin->parts.at("head"), glm::vec3(0.9f, 0.7f, 0.6f));
  // None of the six files declares a texture, yet "wood" is known and a misspelt one is not.
  EXPECT_TRUE(assets.Has(AssetKind::Texture, "wood")) << "texture kinds are the generated ones";
  EXPECT_FALSE(assets.Has(AssetKind::Texture, "woood"));
  EXPECT_TRUE(assets.Has(AssetKind::Effect, "shine"));
  // "wall" stands in the default materials file, which this load has replaced.
  EXPECT_FALSE(assets.Has(AssetKind::Material, "wall")) << "the replaced file's declarations only";
}

TEST_F(AssetLoaderTest, AMeshDeclaresTheJointsItsPartsTurnAboutAndTheAnimationsThatTurnThem) {
  AssetCatalogue assets;
  // The figure covers joints with and without a parent, an animation paced by stride and one paced
  // by period. The flywheel and the belt move as a whole and have no joints.
  ASSERT_EQ(LoadWith("meshes.json", R"({"meshes": {
      "figure": {"parts": [{"shape": "capsule", "mirrorX": true, "joint": "hip"}],
                 "joints": {"hip": {"pivot": [0.1, 0.9, 0]}, "knee": {"pivot": [0.1, 0.5, 0], "axis": [1, 0, 0], "parent": "hip"}},
                 "animations": {"walik": {"stride": 1.2, "joints": {"hip": {"swing": 25, "alternate": true}}},
                                "run": {"period": 0.6, "joints": {"knee": {"angle": 40, "swing": 30, "rate": 1, "phase": 0.25}},
                                        "whole": {"slide": [0, 0.03, 0], "rate": 2}}}},
      "flywheel": {"shape": "cylinder", "animations": {"Play": {"whole": {"spin": 360, "axis": [1, 0, 0]}}}},
      "belt": {"shape": "cube", "animations": {"Play": {"period": 0.5, "whole": {"slide": [0, 0, -0.2], "wave": "saw"}}}}}})",
                     assets),
            "");
  const MeshKind& figure = *assets.FindMesh("figure");
  EXPECT_EQ(figure.parts[0].joint, "hip");
  EXPECT_EQ(figure.joints.at("knee").parent, "hip");
  // "hip" declares just a pivot, so its axis is the default. "knee" spells out the same axis and
  // names its parent.
  EXPECT_EQ(figure.joints.at("hip").axis, glm::vec3(1, 0, 0)) << "a limb swings forward and back by default";
  // Animation names are kept as they are spelled in the file, so the lookup has to use the same
  // spelling.
  const MeshAnimation& walk = figure.animations.at("walik");
  EXPECT_EQ(walk.stride, 1.2f);
  EXPECT_TRUE(walk.joints.at("hip").alternate);
  const MeshAnimation& run = figure.animations.at("run");
  EXPECT_EQ(run.period, 0.6f);
  EXPECT_EQ(run.joints.at("knee").phase, 0.25f);
  // Moving the whole mesh is optional and may stand beside joint movements, as it does in "run".
  // The test stops here if it is absent, because the next line reads through it.
  ASSERT_TRUE(run.whole);
  EXPECT_EQ(run.whole->rate, 2.0f);
  EXPECT_EQ(assets.FindMesh("flywheel")->animations.at("Play").whole->spin, 360.0f);
  // The wave is declared as a word but kept as a flag, so "saw" arrives as true.
  EXPECT_TRUE(assets.FindMesh("belt")->animations.at("Play").whole->saw);
}

TEST_F(AssetLoaderTest, APortraitDeclaresItsFace) {
  AssetCatalogue assets;
  // The sprite "star" is repeated here because the valid effects file still draws "shine" with it.
  // Without it the load would fail over the effect and the portrait would not be tested.
  ASSERT_EQ(LoadWith("sprites.json", R"({"sprites": {"star": {"picture": "sparkle"},
      "ana": {"look": "portrait", "color": [0.9, 0.8, 0.8], "face": {"skin": [0.9, 0.7, 0.6],
        "hair": [0.3, 0.2, 0.1], "shirt": [0.8, 0.2, 0.2], "hairStyle": "bun", "beard": true}}}})",
                     assets),
            "");
  const SpriteLook* ana = assets.FindSprite("ana");
  ASSERT_NE(ana, nullptr);
  EXPECT_EQ(ana->look, "portrait");
  EXPECT_EQ(ana->face.shirt, glm::vec3(0.8f, 0.2f, 0.2f));
  EXPECT_EQ(ana->face.hairStyle, "bun");
  EXPECT_TRUE(ana->face.beard);
}

TEST_F(AssetLoaderTest, AMistakeNamesTheFileTheDeclarationAndTheKey) {
  // One mistake in one file. `expected` is the part of the message that tells where the mistake is
  // and what is wrong; the file name is searched for separately, so it is left out there.
  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  };
  // Kept in a named string because its case stores a bare pointer to the text, which must stay
  // alive through the loop. The loader has to refuse such nesting at its limit of 64 levels;
  // following it to the bottom by recursion could exhaust the stack.
  const std::string deepSounds = R"({"sounds": {"cash": {"layers": )" + DeepArray(1000000) + "}}}";
  // Positions in the messages count from zero, so parts[1] is the second part. The spider goes one
  // over the joint limit: "a" to "d" belong to mirrored parts and count twice, which makes 8, and
  // "e" makes 9. The sprite cases leave out "star", which the valid effects file needs, and still
  // expect the sprite's own mistake to be told.
  const Case cases[] = {
      {"materials.json", R"({"materials": {"bench": {"texture": "wood"}}})",
       "material 'bench': needs \"color\""},
      {"materials.json", R"({"materials": {"bench": {"color": [1, 0, 0], "texture": "wod"}}})",
       "material 'bench': \"texture\": no texture kind \"wod\""},
      {"materials.json", R"({"materials": {"bench": {"color": [1, 0, 0], "colour": [1, 0, 0]}}})",
       "material 'bench': unknown key \"colour\""},
      {"materials.json", R"({"materials": {"bench": {"color": [255, 0, 0]}}})",
       "\"color\": expected [red, green, blue], each 0 to 1"},
      {"materials.json", R"({"materials": {"glass": {"color": [1, 1, 1], "opacity": 0}}})", "\"opacity\""},
      {"materials.json", R"({"materials": {"x": {"color": [1, 1, 1], "parts": {"head": "pink"}}}})",
       "material 'x' > parts: \"head\""},
      {"materials.json", R"({"material": {}})", "unknown key \"material\""},
      {"meshes.json", R"({"meshes": {"box": {"shape": "cuboid"}}})",
       "mesh 'box': \"shape\": no mesh shape \"cuboid\""},
      {"meshes.json",
       R"({"meshes": {"man": {"parts": [{"shape": "cube"}, {"shape": "sphere", "size": [1, 1, 1]}]}}})",
       "mesh 'man' > parts[1]: unknown key \"size\""},
      {"meshes.json", R"({"meshes": {"man": {"parts": []}}})",
       "mesh 'man': \"parts\": expected a list of parts"},
      {"meshes.json", R"({"meshes": {"man": {"parts": [{"shape": "capsule", "joint": "hip"}]}}})",
       "mesh 'man': parts[0]: \"joint\": no joint \"hip\" in \"joints\""},
      {"meshes.json", R"({"meshes": {"man": {"parts": [{"shape": "cube"}],
          "joints": {"hip": {"parent": "knee"}, "knee": {"parent": "hip"}}}}})",
       "joints > hip: its parents lead back to it"},
      {"meshes.json",
       R"({"meshes": {"man": {"parts": [{"shape": "cube"}], "joints": {"hip": {"axis": [0, 0, 0]}}}}})",
       "mesh 'man' > joints > hip: \"axis\": expected a direction"},
      {"meshes.json", R"({"meshes": {"man": {"parts": [{"shape": "cube"}],
          "animations": {"walik": {"joints": {"hip": {"swing": 20}}}}}}})",
       "animations > walik > joints: no joint \"hip\""},
      {"meshes.json",
       R"({"meshes": {"man": {"parts": [{"shape": "cube"}], "animations": {"idle": {"period": 0}}}}})",
       "mesh 'man' > animations > idle: \"period\": expected above 0 seconds"},
      {"meshes.json",
       R"({"meshes": {"belt": {"shape": "cube", "animations": {"Play": {"whole": {"wave": "square"}}}}}})",
       "mesh 'belt' > animations > Play > whole: \"wave\": expected \"sine\" or \"saw\""},
      {"meshes.json",
       R"({"meshes": {"belt": {"shape": "cube", "animations": {"Play": {"whole": {"spinn": 90}}}}}})",
       "mesh 'belt' > animations > Play > whole: unknown key \"spinn\""},
      {"meshes.json", R"({"meshes": {"spider": {"parts": [
          {"shape": "cube", "joint": "a", "mirrorX": true}, {"shape": "cube", "joint": "b", "mirrorX": true},
          {"shape": "cube", "joint": "c", "mirrorX": true}, {"shape": "cube", "joint": "d", "mirrorX": true},
          {"shape": "cube", "joint": "e"}],
          "joints": {"a": {}, "b": {}, "c": {}, "d": {}, "e": {}}}}})",
       "mesh 'spider': \"joints\": at most 8, each joint of mirrored parts counted twice"},
      {"materials.json", R"({"materials": {"lamp": {"color": [1, 1, 1], "castsShadow": "no"}}})",
       "material 'lamp': \"castsShadow\": expected true or false"},
      {"sounds.json", R"({"sounds": {"cash": {"length": 0.5, "layers": [{"kind": "bell"}]}}})",
       "sound 'cash' > layers[0]: \"kind\": no sound layer \"bell\""},
      {"sounds.json",
       R"({"sounds": {"cash": {"length": 0.5, "layers": [{"kind": "noise", "frequency": 400}]}}})",
       "sound 'cash' > layers[0]: unknown key \"frequency\""},
      {"sounds.json", R"({"sounds": {"cash": {"length": 0, "layers": [{"kind": "noise"}]}}})", "\"length\""},
      {"sounds.json", R"({"buttonPress": "clack", "sounds": {}})", "buttonPress: no sound \"clack\""},
      {"sprites.json", R"({"sprites": {"logo": {"picture": "dumbbell", "look": "panel"}}})",
       "sprite 'logo': needs either \"picture\""},
      {"sprites.json", R"({"sprites": {"logo": {"picture": "dumbell"}}})", "no picture \"dumbell\""},
      {"sprites.json", R"({"sprites": {"ana": {"look": "portrait"}}})",
       "sprite 'ana': the \"portrait\" look needs a \"face\""},
      {"sprites.json",
       R"({"sprites": {"ana": {"look": "portrait", "face": {"skin": [1, 1, 1], "hair": [0, 0, 0]}}}})",
       "sprite 'ana' > face: needs \"shirt\""},
      {"sprites.json",
       R"({"sprites": {"ana": {"look": "portrait", "face": {"skin": [1, 1, 1], "hair": [0, 0, 0],
           "shirt": [1, 0, 0], "hairStyle": "mohawk"}}}})",
       "sprite 'ana' > face: \"hairStyle\": no hair style \"mohawk\""},
      {"sprites.json", R"({"sprites": {"bar": {"look": "bar", "face": {}}}})",
       "sprite 'bar': \"face\": only the \"portrait\" look draws one"},
      {"effects.json", R"({"effects": {"shine": {"sprite": "panel"}}})",
       "effect 'shine': \"sprite\": no sprite \"panel\" with a picture"},
      {"sounds.json", deepSounds.c_str(), "nests deeper than 64 levels"},
      {"materials.json", R"({"materials": {"lamp": {"color": [1, 1, 1]}, "lamp": {"color": [0, 0, 0]}}})",
       "gives the key \"lamp\" twice"},
      {"input.json", R"({"actions": {"Pause": {"keys": ["Esc"]}}})",
       "action 'Pause': \"keys\": no key named \"Esc\""},
      {"input.json", R"({"actions": {"Pause": {"keys": []}}})", "expected at least one key"},
      {"input.json", R"({"actions": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AssetCatalogue assets;
    // A marker for the untouched catalogue. The valid sounds file names "click" as the button
    // sound, so a loader that filled the catalogue while still reading would overwrite the marker
    // before it met a mistake in another file.
    assets.buttonPressSound = "kept";
    const std::string error = LoadWith(c.file, c.text, assets);
    // A load that wrongly succeeds is caught here as well: its message is empty, so neither the
    // file name nor the expected text is found in it.
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(assets.buttonPressSound, "kept") << "a failed load leaves the catalogue as it was";
  }
  // The last case had put its mistake into input.json and left the other five files valid.
  // Removing that file makes its absence the one thing wrong in the folder.
  fs::remove(dir / "input.json");
  AssetCatalogue assets;
  std::string error;
  // The loader is called directly because LoadWith would write the missing file again.
  EXPECT_FALSE(LoadAssetCatalogue(dir, assets, error));
  EXPECT_NE(error.find("input.json: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace ih::test
