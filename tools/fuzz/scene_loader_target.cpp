// The scene-data loader: any scene file is either refused with a message naming a file, or
// built into a scene that then plays a few frames. The file may include the shipped scene
// fragments ("gameplay/building.json", ...), so the fuzzer can change one part of the real gym.

#include <memory>
#include <string>

#include "app/game_session.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "platform/i18n/translation_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/button_operations.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_loader.h"

namespace ih::fuzz {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFramesPlayed = 3;

struct SceneKit {
  ComponentRegistry components;
  ButtonOperations operations;
  SceneKit() { RegisterComponentTypes(components); }
};

// scratch/scenes/Fuzzed.json beside a link to the shipped fragments.
std::filesystem::path SceneFile() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path folder = ScratchFolder() / "scenes";
    std::filesystem::create_directories(folder);
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::path(IH_ASSETS_DIR) / "scenes" / "gameplay",
                                              folder / "gameplay", ec);
    return folder / "Fuzzed.json";
  }();
  return file;
}

void RegisterScenes(World& world, const std::filesystem::path& assetsDir) {
  static const SceneKit kit;
  // The game's own scenes too, for a fuzzed scene whose components ask for them.
  RegisterGameScenes(world, assetsDir);
  world.RegisterScene("Fuzzed", [](World& w, std::string& error) {
    SceneLoader loader(kit.components, kit.operations);
    if (!loader.Load(w, SceneFile(), error)) return false;
    BindMaterials(w, w.Materials());
    return true;
  });
}

// The message names the file it is about: a path through the scene's own folder, or an include
// given as an absolute path, named as it was given.
bool NamesAFile(const std::string& error) {
  const std::string prefix = "scene \"Fuzzed\" cannot be loaded: ";
  if (!error.starts_with(prefix)) return false;
  const std::string_view rest = std::string_view(error).substr(prefix.size());
  return rest.starts_with(SceneFile().parent_path().string()) || rest.starts_with("/");
}

// The shipped tables are not what this target fuzzes (the translation loader has a target of its
// own), and reading them for every input took most of its time: they are read once.
std::shared_ptr<const TranslationTables> ShippedTranslations(std::string& error) {
  static const std::shared_ptr<const TranslationTables> tables = [&error] {
    auto read = std::make_shared<TranslationTables>();
    if (!LoadTranslationTables(std::filesystem::path(IH_ASSETS_DIR) / "i18n", *read, error))
      return decltype(read)();
    return read;
  }();
  return tables;
}

}  // namespace

std::string FuzzSceneLoader(FuzzInput input) {
  WriteFile(SceneFile(), AsText(input));
  std::string error;
  SessionOptions options;
  options.assetsDir = IH_ASSETS_DIR;
  options.translations = ShippedTranslations(error);
  if (!options.translations) return "the shipped translations do not load: " + error;
  options.startScene = "Fuzzed";
  options.registerScenes = RegisterScenes;
  std::unique_ptr<GameSession> session =
      GameSession::Create(std::make_unique<MemorySettingsStore>(), std::move(options), error);
  if (!session) return "the shipped translations do not load: " + error;
  if (!session->Start(kFrameTime, error)) {
    if (!NamesAFile(error)) return "a scene refused without naming its file: " + error;
    return {};
  }
  for (int frame = 0; frame < kFramesPlayed; ++frame) session->Step(FrameInput{}, kFrameTime);
  return {};
}

}  // namespace ih::fuzz
