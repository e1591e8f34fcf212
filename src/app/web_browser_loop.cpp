#include "app/web_browser_loop.h"

#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <variant>

#include "app/exit_codes.h"
#include "app/run_support.h"
#include "desktop/desktop_app.h"
#include "desktop/ui/screen_layout.h"
#include "platform/app/save_transfer.h"
#include "platform/core/transform.h"
#include "platform/settings/forwarding_settings_store.h"
#include "platform/settings/offered_store.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/ui/text.h"

namespace ih {

namespace {

// A number for the page's tests: they read it back with parseFloat.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

// Why the browser keeps nothing of this page, as the page found out (empty while it keeps it).
std::string storageProblem;

// The store as the page needs it: every committed frame asks the page to copy the folder into
// the browser's storage (the page copies at most once a frame, and never two at once), and a
// browser that refuses storage shows as the store's own error, so the save notice says so.
class PageSyncedStore : public ForwardingSettingsStore {
 public:
  explicit PageSyncedStore(std::unique_ptr<SqliteSettingsStore> store)
      : ForwardingSettingsStore(std::move(store)) {}

  void SetInt(std::string_view key, int value) override {
    Wrote(), ForwardingSettingsStore::SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Wrote(), ForwardingSettingsStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Wrote(), ForwardingSettingsStore::SetString(key, value);
  }
  void DeleteAll() override { Wrote(), ForwardingSettingsStore::DeleteAll(); }
  void BeginBatch() override {
    ++depth_;
    ForwardingSettingsStore::BeginBatch();
  }
  void EndBatch() override {
    ForwardingSettingsStore::EndBatch();
    if (--depth_ == 0) Committed();
  }
  const std::string& LastError() const override {
    const std::string& own = ForwardingSettingsStore::LastError();
    return own.empty() ? storageProblem : own;
  }
  const SqliteSettingsStore& Sqlite() const { return static_cast<const SqliteSettingsStore&>(Inner()); }

 private:
  void Wrote() {
    written_ = true;
    if (depth_ == 0) Committed();  // a write outside a batch commits at once
  }
  void Committed() {
    if (!written_) return;
    written_ = false;
    EM_ASM({
      if (Module.ihStoreCommitted) Module.ihStoreCommitted();
    });
  }
  int depth_ = 0;
  bool written_ = false;
};

// The saved game as a file, through the page: it downloads the export, and its file picker
// offers a file for import, which comes back checked (ih_web_import_checked) or not at all.
class PageSaveTransfer : public SaveTransfer {
 public:
  bool ExportSave() override {
    return EM_ASM_INT({ return Module.ihExportSave && Module.ihExportSave() ? 1 : 0; }) != 0;
  }
  void ImportSave(std::function<void(SaveImport)> done) override {
    pending_ = std::move(done);
    EM_ASM({
      if (Module.ihImportSave) Module.ihImportSave();
    });
  }
  // The page's answer to the last ImportSave; one that nobody waits for is dropped.
  void Answer(SaveImport result) {
    std::function<void(SaveImport)> done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(result);
  }

 private:
  std::function<void(SaveImport)> pending_;
};
PageSaveTransfer saveTransfer;

struct BrowserGame {
  std::unique_ptr<GameSession> session;
  std::unique_ptr<desktop::DesktopApp> app;
};
BrowserGame* playing = nullptr;

void Frame(void*) {
  const bool open = playing->app->RunFrame();
  const World& world = playing->session->GetWorld();
  if (open && world.SceneError().empty()) return;
  emscripten_cancel_main_loop();
  const std::string why = world.SceneError().empty()
                              ? std::string("the game has ended")
                              : "scene \"" + world.SceneName() + "\" cannot be loaded: " + world.SceneError();
  EM_ASM(
      {
        if (Module.ihStopped) Module.ihStopped(UTF8ToString($0));
      },
      why.c_str());
}

const PageSyncedStore* Store() {
  return playing ? dynamic_cast<const PageSyncedStore*>(&playing->session->Settings()) : nullptr;
}

}  // namespace

std::unique_ptr<GameSession> OpenBrowserSession(const std::filesystem::path& dataDir, SessionOptions options,
                                                std::string& error) {
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(dataDir, error);
  if (!store) return nullptr;
  return GameSession::Create(std::make_unique<PageSyncedStore>(std::move(store)), std::move(options), error);
}

int PlayInBrowser(std::unique_ptr<GameSession> session, std::unique_ptr<desktop::DesktopApp> app) {
  playing = new BrowserGame{std::move(session), std::move(app)};
  playing->session->GetWorld().App().SetSaveTransfer(&saveTransfer);
  // The browser calls the frame when it draws (0: at the display's rate); main returns at once.
  emscripten_set_main_loop_arg(&Frame, nullptr, 0, false);
  return kExitPassed;
}

}  // namespace ih

// ---- What the page calls -----------------------------------------------------------------------

// The browser refused to keep this page's data (private browsing, no quota), or keeps it again.
extern "C" EMSCRIPTEN_KEEPALIVE void ih_web_storage_refused(const char* reason) {
  ih::storageProblem = reason;
}

// Writes the saved game, every value as the game reads it now, as one store file into the empty
// folder `into`; 0 when written, else the reason stays in the page's log.
extern "C" EMSCRIPTEN_KEEPALIVE int ih_web_export(const char* into) {
  const ih::PageSyncedStore* live = ih::Store();
  if (!live) return 1;
  std::string error;
  std::unique_ptr<ih::SqliteSettingsStore> copy = ih::SqliteSettingsStore::Open(into, error);
  if (!copy) {
    EM_ASM({ console.error(UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  copy->BeginBatch();
  for (const auto& [key, value] : live->Sqlite().Values().All())
    std::visit(
        [&, &name = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>)
            copy->SetInt(name, v);
          else if constexpr (std::is_same_v<T, float>)
            copy->SetFloat(name, v);
          else
            copy->SetString(name, v);
        },
        value);
  copy->EndBatch();
  return copy->LastError().empty() ? 0 : 1;
}

// Checks a saved game offered for import (the store file in folder `from`) as the game checks
// its own store when it opens, and tells the game's settings panel how it went: another
// program's file, a damaged one or one that cannot be read is refused, and the page keeps the
// current game. Returns the result's number (0: a store the game can play, which the page then
// puts in place); why one was refused goes to the page's log.
extern "C" EMSCRIPTEN_KEEPALIVE int ih_web_import_checked(const char* from) {
  std::string detail;
  const ih::SaveImport result = ih::CheckOfferedStore(from, detail);
  if (result != ih::SaveImport::Imported) EM_ASM({ console.warn(UTF8ToString($0)); }, detail.c_str());
  ih::saveTransfer.Answer(result);
  return static_cast<int>(result);
}

// The player closed the page's file picker without choosing a file.
extern "C" EMSCRIPTEN_KEEPALIVE void ih_web_import_cancelled() {
  ih::saveTransfer.Answer(ih::SaveImport::Cancelled);
}

// ---- What the page's tests read -------------------------------------------------------------

// Where a UI object is drawn now, in the page's CSS pixels, as "x y width height"; empty when it
// is not shown. The browser test taps buttons by this, as a player's thumb finds them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ih_web_find(const char* name) {
  static std::string answer;
  answer.clear();
  if (!ih::playing) return answer.c_str();
  const ih::Object* object = ih::playing->session->GetWorld().Find(name);
  if (!object || !object->ActiveInScene()) return answer.c_str();
  const ih::desktop::ScreenRect rect = ih::desktop::LayoutRect(*object, ih::playing->app->UiGeometryNow());
  const float ratio = float(emscripten_get_device_pixel_ratio());
  for (const float value : {rect.min.x, rect.min.y, rect.size.x, rect.size.y})
    answer += (answer.empty() ? "" : " ") + ih::Number(value / ratio);
  return answer.c_str();
}

// The text a UI object shows now, in the player's language ("" when it has none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ih_web_text(const char* name) {
  static std::string answer;
  answer.clear();
  const ih::Object* object = ih::playing ? ih::playing->session->GetWorld().Find(name) : nullptr;
  if (const ih::Text* text = object ? object->Get<ih::Text>() : nullptr) answer = text->Shown();
  return answer.c_str();
}

// Where an object stands and which way it faces, as "x y z yaw" (yaw in degrees); empty when it
// is not in the scene. The browser test sees by this that a walk and a look both went through.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ih_web_pose(const char* name) {
  static std::string answer;
  answer.clear();
  const ih::Object* object = ih::playing ? ih::playing->session->GetWorld().Find(name) : nullptr;
  if (!object) return answer.c_str();
  const glm::vec3 at = object->Position();
  for (const float value : {at.x, at.y, at.z, ih::ToEulerDegrees(object->Rotation()).y})
    answer += (answer.empty() ? "" : " ") + ih::Number(value);
  return answer.c_str();
}

// The scene being played, and a saved value as text ("" when the store has none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ih_web_scene() {
  static std::string answer;
  answer = ih::playing ? ih::playing->session->GetWorld().SceneName() : std::string();
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ih_web_setting(const char* key) {
  static std::string answer;
  answer.clear();
  const ih::PageSyncedStore* store = ih::Store();
  const ih::SettingValue* value = store ? store->Sqlite().Values().Find(key) : nullptr;
  if (value)
    answer = std::visit(
        [](const auto& v) -> std::string {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>)
            return std::to_string(v);
          else if constexpr (std::is_same_v<T, float>)
            return ih::Number(v);
          else
            return v;
        },
        *value);
  return answer.c_str();
}

// Plays a script file against the game now on screen, as the headless runner does, before the
// frames go on; how the measurements of tests/web/figures.mjs reach a given gym. Returns the
// headless run's exit code.
extern "C" EMSCRIPTEN_KEEPALIVE int ih_web_play_script(const char* path) {
  if (!ih::playing) return ih::kExitUnreadable;
  ih::Script script;
  std::ostringstream quiet;
  if (!ih::LoadScriptReporting(path, script, quiet)) return ih::kExitUnreadable;
  return ih::ScriptRunner(*ih::playing->session, quiet, 1.0f / 60.0f).Run(script).exitCode;
}
