// Index: the session and the window; screenshots; RunInWindow.
#include "app/window_run.h"

#include <random>

#include "app/exit_codes.h"
#include "app/game_session.h"
#include "app/run_support.h"
#include "customers/gym_invariants.h"
#include "desktop/desktop_app.h"
#include "desktop/device_locales.h"
#include "desktop/error_box.h"
#include "desktop/gl_window.h"
#include "desktop/screenshot.h"
#include "platform/core/replace_file.h"
#include "platform/settings/default_data_directory.h"
#include "platform/settings/memory_settings_store.h"
#ifdef __EMSCRIPTEN__
#include "app/web_browser_loop.h"
#endif

namespace ih {

namespace {

// ---- The session and the window --------------------------------------------------------------

bool TakesScreenshot(const CommandLine& line) {
  return !line.screenshot.empty();
}

std::unique_ptr<GameSession> OpenSession(const CommandLine& line, std::string& error) {
  SessionOptions options = SessionOptionsFor(line);
  // Play gets a new seed each time it starts; a screenshot repeats exactly.
  if (!TakesScreenshot(line) && !line.seed) options.seed = std::random_device{}();
  // Play speaks the player's language from the first run; a screenshot only the one it is given.
  if (!TakesScreenshot(line) && !line.locale) options.deviceLocales = desktop::PreferredLocales();
  // A screenshot never touches the player's saved game unless it is given a data directory.
  if (TakesScreenshot(line) && line.dataDir.empty())
    return GameSession::Create(std::make_unique<MemorySettingsStore>(), std::move(options), error);
#ifdef __EMSCRIPTEN__
  return OpenBrowserSession(line.dataDir, std::move(options), error);
#else
  return GameSession::Open(line.dataDir, std::move(options), error);
#endif
}

desktop::DesktopOptions WindowOptionsFor(const CommandLine& line) {
  desktop::DesktopOptions options;
  options.width = line.width;
  options.height = line.height;
  options.density = line.density;
  options.offscreen = line.offscreen || (TakesScreenshot(line) && !desktop::HasDisplay());
  // Play keeps its painted textures beside the saved game; a screenshot only in the data
  // directory it is given, so it never writes into the player's.
  if (!TakesScreenshot(line)) {
    options.paintedCache = (line.dataDir.empty() ? DefaultDataDirectory() : line.dataDir) / "painted";
  } else if (!line.dataDir.empty()) {
    options.paintedCache = line.dataDir / "painted";
  }
  if (TakesScreenshot(line)) {
    // A picture for the documentation or a check: the same every time, silent, no browser.
    options.fixedFrameTime = line.frameTime;
    options.audio = false;
    options.openLinks = false;
  }
  return options;
}

desktop::GameHandle HandleOf(GameSession& session) {
  return desktop::GameHandle{
      &session.GetWorld(), &session.Ads(),
      [&session](const FrameInput& input, float seconds) { session.Step(input, seconds); }};
}

// ---- Screenshots -----------------------------------------------------------------------------

// The next picture shown, as a PNG file's bytes, read from the frame just before it is shown.
struct FramePng {
  bool wanted = false;
  glm::ivec2 size{0};
  std::string bytes;
};

void KeepNextFramePng(desktop::DesktopApp& app, FramePng& frame) {
  frame.wanted = true;
  app.SetPresentObserver([&app, &frame](World&) {
    if (!frame.wanted) return;
    frame.wanted = false;
    frame.size = app.DrawableSize();
    frame.bytes = desktop::ReadFramebufferPng(frame.size.x, frame.size.y);
  });
}

int WriteScreenshot(const FramePng& frame, const std::filesystem::path& file, std::ostream& out,
                    std::ostream& err) {
  std::string error = "nothing was drawn to write to " + file.string();
  // The file is written, checked and put in place in one step.
  if (frame.bytes.empty() || !ReplaceFile(file, frame.bytes, error)) {
    err << "ironhall: " << error << std::endl;
    return kExitUnreadable;
  }
  out << "screenshot written: " << file.string() << " (" << frame.size.x << "x" << frame.size.y << ")"
      << std::endl;
  return kExitPassed;
}

int ScreenshotAfterFrames(desktop::DesktopApp& app, const CommandLine& line, std::ostream& out,
                          std::ostream& err) {
  const int frames = line.frames.value_or(1);
  FramePng frame;
  bool open = true;
  for (int step = 1; step <= frames && open; ++step) {
    if (step == frames) KeepNextFramePng(app, frame);
    open = app.RunFrame();
  }
  if (!open && frame.bytes.empty()) {
    // The game quit before the last frame; the picture shows where it stopped.
    KeepNextFramePng(app, frame);
    app.Redraw();
  }
  return WriteScreenshot(frame, line.screenshot, out, err);
}

int ScreenshotAfterScript(desktop::DesktopApp& app, GameSession& session, const Script& script,
                          const CommandLine& line, std::ostream& out, std::ostream& err) {
  ScriptRunner runner(session, out, line.frameTime);
  GymInvariants invariants(session.GetWorld());
  if (line.checkInvariants) runner.SetFrameCheck([&invariants] { return invariants.AfterFrame(); });
  const int result = ReportRun(line.script, runner.Run(script), out, err);
  // The picture shows where the script stopped, passed or not: that is what one wants to see.
  FramePng frame;
  KeepNextFramePng(app, frame);
  app.Redraw();
  const int written = WriteScreenshot(frame, line.screenshot, out, err);
  return result != kExitPassed ? result : written;
}

}  // namespace

// ---- RunInWindow -----------------------------------------------------------------------------

void ShowStartupErrorBox(const std::string& text) {
  desktop::ShowErrorBox("Iron Hall", text);
}

int RunInWindow(const CommandLine& line, std::ostream& out, std::ostream& err,
                const std::function<void(const std::string&)>& showError) {
  // The terminal and the player's screen say the same.
  const auto fail = [&](const std::string& error) {
    const std::string text = "ironhall: " + error;
    err << text << std::endl;
    if (showError && !TakesScreenshot(line)) showError(text);
    return kExitUnreadable;
  };
  // A script is checked whole before the store opens, as headless.
  Script script;
  if (!line.script.empty() && !LoadScriptReporting(line.script, script, err)) return kExitUnreadable;
  // A screenshot without a data directory saves nothing, so where it would save is no news.
  if (!TakesScreenshot(line)) ReportPassedOverDataVariables(line, err);
  std::string error;
  std::unique_ptr<GameSession> session = OpenSession(line, error);
  if (!session || !session->Start(line.frameTime, error)) return fail(error);
  // A side file kept aside is news the player must read before playing; the game goes on.
  if (const std::string notices = ReportOpenNotices(*session, err);
      !notices.empty() && showError && !TakesScreenshot(line))
    showError(notices);
  const desktop::DesktopOptions options = WindowOptionsFor(line);
  std::unique_ptr<desktop::DesktopApp> app = desktop::DesktopApp::Create(HandleOf(*session), options, error);
  if (!app) return fail(error);
  if (!TakesScreenshot(line)) {
#ifdef __EMSCRIPTEN__
    return PlayInBrowser(std::move(session), std::move(app));
#endif
    if (const auto broken = PlayUntilClosed([&app] { return app->RunFrame(); }, session->GetWorld()))
      return fail(*broken);
    SaveBeforeQuitting(session->Settings(), err);
    return kExitPassed;
  }
  if (!line.script.empty()) return ScreenshotAfterScript(*app, *session, script, line, out, err);
  return ScreenshotAfterFrames(*app, line, out, err);
}

}  // namespace ih
