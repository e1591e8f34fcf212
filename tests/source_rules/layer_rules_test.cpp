// The layers of src/ hold on the tree, and the rules catch each way of breaking them.
#include "source_rules/layer_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_rules/rule_case.h"
#include "source_rules/source_text.h"

namespace ih::source_rules {
namespace {

// The source tree this build was made from.
TEST(SourceLayers, NoFileIncludesAHigherLayerOrTheFrontEndsLibrariesOutsideTheFrontEnd) {
  // The rules see each file as a string with a path relative to src/, so the tree here and the
  // small made-up files in the table below go through the same check.
  const std::vector<SourceFile> files = ReadSourceTree(IH_SRC_DIR);
  // An empty list of files has no breaches, so without this floor a wrong folder would let the
  // test pass having read nothing. ASSERT ends the test before that can happen.
  ASSERT_GT(files.size(), 100u) << "the sources were not found in " << IH_SRC_DIR;
  const std::vector<Finding> found = FindLayerViolations(files);
  EXPECT_TRUE(found.empty()) << DescribeAll(found);
}

// One file made up in memory and what the rules must say of it. Nothing is read from disk, so the
// path need not exist in the tree.
struct LayerCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Relative to src/, without the "src/" that Describe() puts in front. The first folder picks the
  // layer.
  const char* path;
  const char* text;
  const char* expected;  // part of the one finding; empty: the file keeps the layers
};

// A row that expects a breach holds exactly one, because the shared check refuses a second
// finding. The path with ".." must therefore be reported for climbing out and not also for
// reaching a higher layer. For a higher layer the ranks decide: core is 1 and play is 3, so core
// including play is a breach, while play including core is not. The row for a folder in no layer
// has no include at all, so its path alone must raise the finding.
const LayerCase kLayerCases[] = {
    // The front end's libraries.
    {"SDLThroughTheSystemsIncludeFolder", "core/game_manager.cpp", "#include <SDL2/SDL.h>\n",
     "includes <SDL2/SDL.h>, a header of SDL, GL or ImGui"},
    {"SDLByItsOwnFolder", "cleanliness/garbage.cpp", "#include <SDL.h>\n", "<SDL.h>"},
    {"AnSDLExtensionHeader", "platform/core/time.cpp", "#include <SDL_opengl.h>\n", "<SDL_opengl.h>"},
    {"GLInTheEngineLayer", "platform/render/material.cpp", "#include <GL/gl.h>\n", "<GL/gl.h>"},
    {"GLESInTheScenes", "scenes/scene_loader.cpp", "#include <GLES3/gl3.h>\n", "<GLES3/gl3.h>"},
    {"ImGuiInASubsystem", "menu/menu_manager.cpp", "#include <imgui.h>\n", "<imgui.h>"},
    {"ImGuiByItsFolderQuoted", "decoration/gym_name.h", "#include \"imgui/imgui.h\"\n", "\"imgui/imgui.h\""},
    {"AnImGuiBackend", "stock/shop_system.h", "  #  include <imgui_impl_sdl.h>\n", "<imgui_impl_sdl.h>"},
    {"SDLInTheAppOutsideItsWindowPart", "app/script_runner.cpp", "#include <SDL.h>\n", "<SDL.h>"},
    {"SDLInTheFrontEnd", "desktop/gl_window.h", "#include <SDL.h>\n", ""},
    {"GLAndImGuiInTheFrontEnd", "desktop/render/gl/gl_api.h", "#include <GL/gl.h>\n#include <imgui.h>\n", ""},
    {"SDLInTheAppsWindowPart", "app/window_run.cpp", "#include <SDL.h>\n", ""},
    {"GlmIsNotGL", "core/game_manager.h", "#include <glm/glm.hpp>\n", ""},
    {"AnIncludeThatIsCommentedOut", "core/trigger.cpp",
     "// #include <SDL2/SDL.h>\n/* #include <imgui.h>\n*/\n", ""},
    {"AnIncludeInsideARawString", "core/trigger.cpp", "const char* k = R\"(\n#include <SDL.h>\n)\";\n", ""},
    // Higher layers.
    {"CoreIncludingTheFrontEnd", "core/game_manager.cpp", "#include \"desktop/gl_window.h\"\n",
     "includes \"desktop/gl_window.h\" of the front end (src/desktop/), a layer above the game's core"},
    {"CoreIncludingASubsystem", "core/game_manager.cpp", "#include \"stock/shop_system.h\"\n",
     "includes \"stock/shop_system.h\" of the game's subsystems, a layer above the game's core"},
    {"CoreIncludingPlay", "core/wallet.cpp", "#include \"play/trigger.h\"\n",
     "of the play across the subsystems (src/play/), a layer above the game's core"},
    {"ASubsystemIncludingPlay", "stock/protein_shop_orders.cpp", "#include \"play/objective.h\"\n",
     "of the play across the subsystems (src/play/), a layer above the game's subsystems"},
    {"PlayIncludingTheScenes", "play/trigger.cpp", "#include \"scenes/game_scenes.h\"\n",
     "of the scenes (src/scenes/), a layer above the play across the subsystems (src/play/)"},
    {"ASubsystemIncludingTheScenes", "cleanliness/garbage.cpp", "#include \"scenes/game_scenes.h\"\n",
     "of the scenes (src/scenes/), a layer above the game's subsystems"},
    {"TheEngineLayerIncludingCore", "platform/core/world.cpp", "#include \"core/game_manager.h\"\n",
     "of the game's core (src/core/), a layer above the engine layer"},
    {"TheScenesIncludingTheApp", "scenes/scene_loader.cpp", "#include \"app/script.h\"\n",
     "of the app (src/app/), a layer above the scenes"},
    {"TheFrontEndIncludingTheApp", "desktop/desktop_app.cpp", "#include \"app/game_session.h\"\n",
     "a layer above the front end"},
    {"APathThatClimbsOut", "core/game_manager.cpp", "#include \"../desktop/gl_window.h\"\n",
     "a path that climbs out of its folder"},
    {"AFolderInNoLayer", "audio/mixer.cpp", "int x;\n", "is in no layer"},
    // What the layers allow.
    {"SubsystemsCallingOneAnother", "customers/exercise_machine.cpp",
     "#include \"cleanliness/garbage_manager.h\"\n#include \"stock/shop_system.h\"\n", ""},
    {"ASubsystemIncludingCore", "decoration/gym_name.cpp", "#include \"core/game_manager.h\"\n", ""},
    {"PlayIncludingTheSubsystemsAndCore", "play/trigger.cpp",
     "#include \"cleanliness/garbage.h\"\n#include \"decoration/paint_inventory.h\"\n#include "
     "\"core/identifier.h\"\n",
     ""},
    {"TheScenesIncludingPlay", "scenes/component_types.cpp", "#include \"play/trigger.h\"\n", ""},
    {"ASubsystemIncludingTheEngineLayer", "menu/menu_manager.cpp", "#include \"platform/core/world.h\"\n",
     ""},
    {"TheAppIncludingEveryLayerBelow", "app/window_run.cpp",
     "#include \"desktop/gl_window.h\"\n#include \"scenes/game_scenes.h\"\n#include "
     "\"core/game_manager.h\"\n",
     ""},
    {"AHeaderBesideTheFile", "desktop/render/passes/mesh_pass.cpp", "#include \"mesh_shaders.h\"\n", ""},
};

// The instantiated cases run as the suite Cases/LayerRules, so the plain TEST of the same name
// further down does not mix two fixtures in one suite.
class LayerRules : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerRules, FindTheBreachOrNone) {
  const LayerCase& c = GetParam();
  // The path goes in twice: once to choose the file's layer, and once to be compared with the
  // finding's own path, which must come back without a prefix.
  ExpectOneFindingOrNone(FindLayerViolations({MakeSourceFile(c.path, c.text)}), c.expected, c.path);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerRules, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The includes of the file's own header and of <string> must pass unreported, or the count of one
// fails.
TEST(LayerRules, NameTheLineOfTheInclude) {
  const std::vector<Finding> found = FindLayerViolations({MakeSourceFile(
      "core/trigger.cpp", "#include \"core/trigger.h\"\n\n#include <string>\n#include <SDL2/SDL.h>\n")});
  // Stops here when nothing was found, since the next line reads the first element.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(Describe(found[0]).substr(0, 23), "src/core/trigger.cpp:4:");
}

}  // namespace
}  // namespace ih::source_rules
