/*
 * Writes small JSON scenes to a temporary folder, loads them into a world and checks either the
 * objects that come out or the message a refused file gives. The fixture keeps the registries a
 * loader refers to, and its Load goes through the world's scene registration, while the table of
 * bad data calls the loader directly on a new world for each row. The last tests turn to the
 * shipped MainMenu and GamePlay scenes: one loads and runs them, the other gathers the terms they
 * show and looks them up in the translation tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/game_manager.h"
#include "menu/menu_manager.h"
#include "menu/settings_panel.h"
#include "platform/i18n/term_check.h"
#include "platform/i18n/translation_loader.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "play/objective.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_loader.h"
#include "support/deep_json.h"
#include "support/probe.h"

namespace ih::test {
namespace {

namespace fs = std::filesystem;

struct SceneLoaderTest : ::testing::Test {
  ComponentRegistry components;
  ButtonOperations operations;
  World world;
  MemorySettingsStore store;
  // The process id in the name keeps test processes that run side by side out of each other's
  // files. Tests within one process use the same folder in turn, so TearDown has to remove it
  // whole, subfolders included.
  fs::path dir = fs::temp_directory_path() / ("ih-scene-" + std::to_string(::getpid()));

  void SetUp() override {
    RegisterComponentTypes(components);
    world.SetSettings(&store);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
  // before the path is handed to a loader. Writing a name again replaces the old text.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  // Loads the file as a scene; returns the loader's message, empty on success.
  std::string Load(const fs::path& file) {
    SceneLoader loader(components, operations);
    std::string error;
    // The lambda refers to the loader and file of this call, so it is good only for the
    // LoadSceneNow below and must not be run after Load returns.
    world.RegisterScene("Test", [&](World& w, std::string& e) { return loader.Load(w, file, e); });
    if (!world.LoadSceneNow("Test", error)) return error;
    return {};
  }
};

TEST_F(SceneLoaderTest, BuildsObjectsWithFieldsReferencesAndClickBindings) {
  // Menu names Settings, Loading and Open, which all come later in the file, and Open is a nested
  // child. References can therefore be resolved only once the objects of the whole file exist.
  const fs::path file = Write("ok.json", R"({"objects": [
    {"name": "Menu", "components": [{"type": "MenuManager", "SettingPanel": "Settings", "_RateUs": "x",
      "LoadingPanels": "Loading", "ContinueBtn": "Open"}]},
    {"name": "Settings", "active": false},
    {"name": "Loading", "active": false},
    {"name": "Canvas", "children": [
      {"name": "Open", "position": [1, 2, 3], "components": [
        {"type": "Button", "onClick": [{"call": "MenuManager.ClickBtn", "target": "Menu", "index": 2}]}]}]}
  ]})");
  ASSERT_EQ(Load(file), "");
  Object* settings = world.Find("Settings");
  ASSERT_NE(settings, nullptr);
  auto* menu = world.Find("Menu")->Get<MenuManager>();
  EXPECT_EQ(menu->SettingPanel.Get(), settings);
  EXPECT_EQ(menu->_RateUs, "x");
  EXPECT_EQ(world.Find("Open")->Position(), glm::vec3(1, 2, 3));
  EXPECT_FALSE(settings->ActiveSelf());
  // The click runs the binding: ClickBtn on Menu with index 2, which turns on the SettingPanel
  // object. Settings was just seen to be inactive, so its being active afterwards can only come
  // from this click.
  EXPECT_TRUE(world.Find("Open")->Get<Button>()->Click());
  EXPECT_TRUE(settings->ActiveSelf());
}

TEST_F(SceneLoaderTest, BadDataGivesAMessageNamingTheFileTheFieldAndTheFault) {
  // The table below keeps bare pointers into these two strings, so they must be named variables
  // that outlive it.
  const std::string deepChildren = R"({"objects": [)" + DeepChildren(10000) + "]}";
  const std::string deepArray = R"({"objects": [{"name": "A", "position": )" + DeepArray(1000000) + "}]}";
  struct Case {
    const char* data;
    const char* expected;
  };
  // Each row breaks one thing, and expected is only a part of the message. 5000000000 is above
  // 2147483647, the largest 32-bit integer. 1e30 still fits a float but 1e39 does not (the limit
  // is about 3.4e38), and both must end in the same range message. The two objects named B are
  // refused because a bare reference to B is ambiguous.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "unknown component type \"Nope\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Text", "txet": "x"}]}]})",
       "unknown field \"txet\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": "big"}]}]})",
       "Text.fontSize"},
      {R"({"objects": [{"name": "A", "components": [{"type": "MenuManager", "SettingPanel": "Ghost"}]}]})",
       "no object named 'Ghost'"},
      {R"({"objects": [{"name": "B"}, {"name": "B"}, {"name": "A", "components": [{"type": "MenuManager",
          "SettingPanel": "B"}]}]})",
       "more than one object is named 'B'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "MenuManager", "ContinueBtn": "A"}]}]})",
       "'A' has no Button component"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"call": "X.Y", "target": "A"}]}]}]})",
       "no operation \"X.Y\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "GameManager", "YourCash": 5000000000}]}]})",
       "GameManager.YourCash: expected a 32-bit integer"},
      {R"({"objects": [{"nmae": "A"}]})", "an object needs a \"name\""},
      {R"({"objects": [)", "not valid JSON"},
      {deepChildren.c_str(), "nests deeper than 64 levels"},
      {deepArray.c_str(), "nests deeper than 64 levels"},
      {R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})", "gives the key \"tag\" twice"},
      {R"({"objects": [{"name": "A", "position": [0, 1e30, 0]}]})", "object 'A': \"position\" must be from -10000 to 10000"},
      {R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})", "\"position\" must be from -10000 to 10000"},
      {R"({"objects": [{"name": "A", "scale": [1, 1, 1e30]}]})", "object 'A': \"scale\" must be from -1000 to 1000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": 1e30}]}]})",
       "Text.fontSize: must be from 1 to 1000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TextMesh", "size": 1e30}]}]})",
       "TextMesh.size: must be from 0.001 to 100"},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps objects left by a load that failed halfway from changing the
    // result of the next one.
    World fresh;
    fresh.SetSettings(&store);
    SceneLoader loader(components, operations);
    std::string error;
    const fs::path file = Write("bad.json", c.data);
    EXPECT_FALSE(loader.Load(fresh, file, error)) << c.data;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << "got: " << error;
  }
}

TEST_F(SceneLoaderTest, PathNamesPickOneOfSeveralObjectsOfTheSameName) {
  // Two objects named Door are allowed as long as references tell them apart by parent. Only the
  // right one has a Button, so ContinueBtn would also fail to load if the path led to the left
  // one.
  const fs::path file = Write("paths.json", R"({"objects": [
    {"name": "Left", "children": [{"name": "Door"}]},
    {"name": "Right", "children": [{"name": "Door", "components": [{"type": "Button"}]}]},
    {"name": "Menu", "components": [{"type": "MenuManager", "SettingPanel": "Right/Door", "ContinueBtn": "Right/Door",
      "LoadingPanels": "Left/Door", "_RateUs": "x"}]}
  ]})");
  ASSERT_EQ(Load(file), "");
  auto* menu = world.Find("Menu")->Get<MenuManager>();
  EXPECT_EQ(menu->SettingPanel->Parent()->name, "Right");
}

TEST_F(SceneLoaderTest, IncludedFilesShareOneNameSpace) {
  Write("part.json",
        R"({"objects": [{"name": "Settings"}, {"name": "Continue", "components": [{"type": "Button"}]}]})");
  // Settings and Continue exist only in part.json, yet they are named here without any mark of the
  // file they come from.
  const fs::path file = Write("main.json", R"({"include": ["part.json"], "objects": [
    {"name": "Menu", "components": [{"type": "MenuManager", "SettingPanel": "Settings", "LoadingPanels": "Settings",
      "ContinueBtn": "Continue", "_RateUs": "x"}]}]})");
  ASSERT_EQ(Load(file), "");
  EXPECT_TRUE(world.Find("Menu")->Get<MenuManager>()->SettingPanel.Alive());
}

// Found by fuzzing: a folder opens like a file and fails only when read, with an exception of the
// standard library that once went uncaught and ended the game.
TEST_F(SceneLoaderTest, AFolderWhereAFileShouldBeIsRefusedWithAMessage) {
  fs::create_directories(dir / "gameplay");
  const fs::path file = Write("main.json", R"({"include": ["gameplay"], "objects": []})");
  const std::string error = Load(file);
  // The message has to name the included folder by its full path, not main.json, which is itself
  // in order. The next check gives the folder as the scene file itself.
  EXPECT_NE(error.find((dir / "gameplay").string() + ": cannot be read"), std::string::npos) << error;
  EXPECT_NE(Load(dir / "gameplay").find("cannot be read"), std::string::npos);
}

// The shipped scenes must always load: a broken reference in the data fails here first.
TEST(GameScenes, BothScenesLoadFromTheShippedData) {
  for (const char* name : {"MainMenu", "GamePlay"}) {
    World world;
    MemorySettingsStore store;
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    std::string error;
    EXPECT_TRUE(world.LoadSceneNow(name, error)) << name << ": " << error;
    // Nothing is checked after these frames; they are here so that a scene which loads but crashes
    // or throws once it runs also fails the test.
    Frames(world, 2);
  }
}

}  // namespace
}  // namespace ih::test

namespace ih::test {
namespace {

// Every text the scenes put on screen is a translation term, and every term the scenes and the
// game's code use has a text in each language.
bool HasLetters(const std::string& text) {
  // A text of digits and signs such as "12:30" needs no term. Bytes from 0x80 up belong to UTF-8
  // characters outside ASCII and count as letters, so "é" (0xC3 0xA9) does too. The unsigned char
  // matters: isalpha is undefined for the negative values a plain char can hold.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

TEST(GameScenes, EveryTextOnScreenIsATermInBothTables) {
  TranslationTables tables;
  std::string error;
  ASSERT_TRUE(LoadTranslationTables(DefaultAssetsDirectory() / "i18n", tables, error)) << error;
  // The list starts with a term that the settings code asks for by itself, since the walk over the
  // scene objects cannot be relied on to meet it.
  std::vector<std::string> terms{SettingsPanel::kDecimalSeparatorTerm};
  for (const char* name : {"MainMenu", "GamePlay"}) {
    World world;
    MemorySettingsStore store;
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    ASSERT_TRUE(world.LoadSceneNow(name, error)) << error;
    for (const auto& object : world.Objects()) {
      // A LocalizedText answers for its object, so the raw text is looked at only where there is
      // none. An empty term adds nothing to the list and is not reported.
      if (auto* localized = object->Get<LocalizedText>()) {
        if (!localized->Term().empty()) terms.push_back(localized->Term());
      } else if (auto* text = object->Get<Text>(); text && HasLetters(text->text)) {
        // ADD_FAILURE lets the loop go on, so one run lists every text without a term.
        ADD_FAILURE() << name << ": '" << object->name << "' shows \"" << text->text << "\" with no term";
      }
      // A separate test and not another else, because an object with a text can be a button or an
      // input field as well.
      if (auto* button = object->Get<Button>()) {
        if (!button->label.empty()) terms.push_back(button->label);
        if (!button->lockedTerm.empty()) terms.push_back(button->lockedTerm);
      }
      if (auto* field = object->Get<InputField>(); field && !field->placeholder.empty())
        terms.push_back(field->placeholder);
    }
  }
  for (const char* term : terms::kObjectiveTerms) terms.emplace_back(term);
  for (const MissingTerm& missing : FindMissingTerms(tables, terms))
    ADD_FAILURE() << missing.language << " lacks \"" << missing.term << "\"";
}

}  // namespace
}  // namespace ih::test
