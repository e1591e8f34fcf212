/*
 * Prints each object that is not marked destroyed, either from a world already loaded or from one
 * built here out of data files; the second way ends in the first.
 */
#include "app/script/scene_dump.h"

#include "app/script/dump_visitor.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih {

void DumpScene(const World& world, std::ostream& out) {
  out << "scene " << QuoteText(world.SceneName()) << "\n";
  for (const auto& object : world.Objects())
    if (!object->IsDestroyed()) DumpObject(*object, out);
}

bool DumpSceneFromData(std::string_view sceneName, const std::filesystem::path& assetsDir, std::ostream& out,
                       std::string& error) {
  World world;
  MemorySettingsStore store;
  world.SetSettings(&store);
  RegisterGameScenes(world, assetsDir);
  // Checked first, so that an unknown name gets its own message instead of the loader's.
  if (!world.HasScene(sceneName)) {
    error = "there is no scene \"" + std::string(sceneName) + "\"";
    return false;
  }
  if (!world.LoadSceneNow(sceneName, error)) return false;
  DumpScene(world, out);
  return true;
}

}  // namespace ih
