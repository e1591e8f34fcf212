// The window off screen (SDL's offscreen driver, Mesa's software renderer, no display) on the
// real scenes: what it draws, and synthetic touches and keys driving the game through the same
// path a finger or a key takes.
#include "desktop/desktop_app.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/script/script_runner.h"
#include "desktop/offscreen_gl.h"
#include "desktop/ui/screen_layout.h"
#include "platform/input/first_person_controller.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/input_field.h"
#include "scenes/game_scenes.h"

namespace ih::desktop {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Runs a real game session behind a real window that is never shown. The session and the app work
// on the same world, so a test can push SDL events in at one end, run frames, and read the scene's
// objects at the other.
class DesktopAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenVideo();
    SessionOptions options;
    options.assetsDir = DefaultAssetsDirectory();
    std::string error;
    session_ = GameSession::Create(std::make_unique<MemorySettingsStore>(), options, error);
    ASSERT_TRUE(session_ && session_->Start(kFrame, error)) << error;
    DesktopOptions window;
    window.width = kWidth;
    window.height = kHeight;
    window.offscreen = true;
    // The same step as the session was started with, so a frame moves the game on by a fixed time,
    // however long it takes to draw.
    window.fixedFrameTime = kFrame;
    window.audio = false;
    window.openLinks = false;
    // The step function below keeps this raw pointer, so the session must outlive the app.
    GameSession* session = session_.get();
    GameHandle game{&session->GetWorld(), &session->Ads(),
                    [session](const FrameInput& input, float seconds) { session->Step(input, seconds); }};
    app_ = DesktopApp::Create(game, window, error);
    // A machine that lacks what off-screen drawing needs skips the test; if nothing is missing, a
    // failed Create is a real failure.
    if (!app_) {
      if (const auto missing = OffscreenGlMissing()) GTEST_SKIP() << *missing;
      FAIL() << error;
    }
  }

  World& GetWorld() { return session_->GetWorld(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app_->RunFrame();
  }

  // Runs a frame of its own to get the picture, so the game is one frame further on afterwards.
  ScreenPicture Capture() {
    app_->CaptureNextFrame();
    app_->RunFrame();
    return app_->Captured();
  }

  // Measures with the app's geometry of the moment, so a rectangle taken before a change of scale
  // or scene has to be asked for again. A missing object fails the test but still yields an empty
  // rectangle, as a function that returns a value cannot use ASSERT.
  ScreenRect RectOf(const char* name) {
    Object* object = GetWorld().Find(name);
    EXPECT_TRUE(object) << name;
    return object ? LayoutRect(*object, app_->UiGeometryNow()) : ScreenRect{};
  }

  // Takes the point in window pixels and only queues the event; nothing reacts until a later frame
  // runs.
  void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 point) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: 480 of 960 pixels becomes 0.5.
    event.tfinger.x = point.x / float(kWidth);
    event.tfinger.y = point.y / float(kHeight);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  void Key(Uint32 type, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // Goes to the game scene straight through the session, without the menu, then lets the window
  // run two frames on it.
  void EnterGame() {
    std::string error;
    ASSERT_TRUE(session_->EnterScene("GamePlay", kFrame, error)) << error;
    Frames(2);
  }

  // Plays script lines headless on the same session, to get where a test starts.
  void Play(const char* text) {
    Script script;
    ScriptError error;
    ASSERT_TRUE(ParseScript(text, script, error)) << error.reason;
    std::ostringstream quiet;
    const RunResult result = ScriptRunner(*session_, quiet, kFrame).Run(script);
    // A fatal failure in a helper leaves only the helper, so the calling test still goes on to its
    // next line.
    ASSERT_EQ(result.exitCode, 0) << result.expectation << ": " << result.message;
  }

  // Declared before the app so that it is destroyed after it: the app's step function points into
  // the session.
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<DesktopApp> app_;
};

// Sums the differences of red, green and blue, from 0 to 765; alpha does not count.
int Difference(glm::u8vec4 a, glm::u8vec4 b) {
  return std::abs(int(a.x) - int(b.x)) + std::abs(int(a.y) - int(b.y)) + std::abs(int(a.z) - int(b.z));
}

// How many of a grid of points inside the rectangle differ clearly from the colour just
// outside its left edge.
int PointsUnlikeTheBackground(const ScreenPicture& image, const ScreenRect& rect, int grid) {
  int unlike = 0;
  for (int gy = 0; gy < grid; ++gy) {
    // Samples the middle of each grid cell, so with a grid of 4 the points lie at 1/8, 3/8, 5/8
    // and 7/8 and never on the rectangle's border.
    const int y = int(rect.min.y + rect.size.y * (float(gy) + 0.5f) / float(grid));
    // The background is read anew for each row, so a backdrop that changes from top to bottom does
    // not count as a difference. The clamp keeps the point in the picture when the rectangle
    // touches the left edge.
    const glm::u8vec4 outside = image.At(std::max(0, int(rect.min.x) - 6), y);
    for (int gx = 0; gx < grid; ++gx) {
      const int x = int(rect.min.x + rect.size.x * (float(gx) + 0.5f) / float(grid));
      if (Difference(image.At(x, y), outside) > 30) ++unlike;
    }
  }
  return unlike;
}

int DistinctColours(const ScreenPicture& image, const ScreenRect& rect) {
  std::set<std::uint32_t> colours;
  // The right and bottom edges are left out, so the whole window covers x from 0 to 959 and y from
  // 0 to 539.
  for (int y = int(rect.min.y); y < int(rect.min.y + rect.size.y); ++y)
    for (int x = int(rect.min.x); x < int(rect.min.x + rect.size.x); ++x) {
      const glm::u8vec4 c = image.At(x, y);
      // Packs the three channels into one number to compare as a whole: 1, 2, 3 becomes 0x010203.
      // Alpha is dropped, so colours that differ only there count as one.
      colours.insert(std::uint32_t(c.x) << 16 | std::uint32_t(c.y) << 8 | c.z);
    }
  return int(colours.size());
}

const ScreenRect kWholeWindow{{0.0f, 0.0f}, {float(kWidth), float(kHeight)}};

TEST_F(DesktopAppTest, TheMenuDrawsItsButtonsOverAScene) {
  const ScreenPicture frame = Capture();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_GT(DistinctColours(frame, kWholeWindow), 20);
  // Most of the button's face is drawn in something else than what lies around it.
  EXPECT_GE(PointsUnlikeTheBackground(frame, RectOf("NewGameBtn"), 4), 12);
}

TEST_F(DesktopAppTest, TheGameSceneDrawsTheWorldAndTheCash) {
  EnterGame();
  const ScreenPicture frame = Capture();
  // The 3D view fills the window with shades of its own.
  EXPECT_GT(
      DistinctColours(frame, ScreenRect{{kWidth * 0.3f, kHeight * 0.3f}, {kWidth * 0.4f, kHeight * 0.4f}}),
      20);
  // The cash is written in its rectangle: text brings edge shades of its own.
  EXPECT_GT(DistinctColours(frame, RectOf("CashText")), 4);
}

TEST_F(DesktopAppTest, ATapOnNewGameShowsTheLoadingPanelThenTheGame) {
  bool loadingShown = false;
  // Looks at the world each time it is called and keeps the flag once set, since the panel may be
  // gone again by the time the test can check.
  app_->SetPresentObserver([&](World& world) {
    Object* loading = world.Find("LoadingPanels");
    loadingShown = loadingShown || (loading && loading->ActiveInScene());
  });
  Frames(1);
  const glm::vec2 button = RectOf("NewGameBtn").Center();
  Finger(SDL_FINGERDOWN, 1, button);
  Finger(SDL_FINGERUP, 1, button);
  // Stops at the first frame in the game scene and gives up after five, so a tap that does nothing
  // fails the test instead of hanging it.
  for (int i = 0; i < 5 && GetWorld().SceneName() != "GamePlay"; ++i) Frames(1);
  EXPECT_EQ(GetWorld().SceneName(), "GamePlay");
  EXPECT_TRUE(loadingShown);
}

TEST_F(DesktopAppTest, TheMenusQuitButtonClosesTheWindow) {
  Frames(1);
  const glm::vec2 button = RectOf("QuitBtn").Center();
  Finger(SDL_FINGERDOWN, 1, button);
  Finger(SDL_FINGERUP, 1, button);
  bool open = true;
  // RunFrame's result tells whether the window stays open; the loop ends at the first false.
  for (int i = 0; i < 3 && open; ++i) open = app_->RunFrame();
  EXPECT_FALSE(open);
}

TEST_F(DesktopAppTest, OneFingerWalksWithTheStickWhileAnotherLooksAround) {
  EnterGame();
  Object& player = *GetWorld().Find("FPSPlayer");
  const auto& controller = *player.Get<FirstPersonController>();
  // Copies of the starting position and direction, since the player reference shows the current
  // ones once frames run.
  const glm::vec3 start = player.Position();
  const glm::vec3 forward = player.Forward();
  const float startYaw = controller.Yaw();

  const ScreenRect stick = RectOf("JoyStick");
  // Screen y grows downwards, so subtracting moves up. 0.4 of the stick's height is four fifths of
  // the way from its centre to its top edge.
  const glm::vec2 push = stick.Center() - glm::vec2(0.0f, stick.size.y * 0.4f);  // up the stick: forward
  glm::vec2 look{kWidth * 0.7f, kHeight * 0.55f};
  Finger(SDL_FINGERDOWN, 1, push);
  Finger(SDL_FINGERDOWN, 2, look);
  // Finger 1 sends nothing more during these twenty frames, so its push has to last by itself
  // while finger 2 drags 40 pixels to the right.
  for (int i = 0; i < 20; ++i) {
    look.x += 2.0f;
    Finger(SDL_FINGERMOTION, 2, look);
    Frames(1);
  }
  Finger(SDL_FINGERUP, 1, push);
  Finger(SDL_FINGERUP, 2, look);
  Frames(1);

  // The dot product counts only the distance covered along the direction faced at the start, as
  // the player turns while walking.
  EXPECT_GT(glm::dot(player.Position() - start, forward), 0.5f);
  EXPECT_GT(controller.Yaw() - startYaw, 3.0f);  // dragged right: turned right
}

TEST_F(DesktopAppTest, ThePlayersUiScaleEnlargesTheWidgetsAtOnce) {
  Frames(1);
  const ScreenRect standard = RectOf("NewGameBtn");
  GetWorld().App().SetUiScale(1.5f);
  Frames(1);
  const ScreenRect larger = RectOf("NewGameBtn");
  EXPECT_FLOAT_EQ(larger.size.x, standard.size.x * 1.5f);
  EXPECT_FLOAT_EQ(larger.size.y, standard.size.y * 1.5f);
  // A tap where the larger button now reaches, beyond the standard one, presses it.
  const glm::vec2 edge{larger.min.x + 2.0f, larger.Center().y};
  // If the standard button already reached this point, the tap would prove nothing about the
  // larger one.
  ASSERT_FALSE(standard.Contains(edge));
  Finger(SDL_FINGERDOWN, 1, edge);
  Finger(SDL_FINGERUP, 1, edge);
  Frames(3);
  EXPECT_EQ(GetWorld().SceneName(), "GamePlay");
}

TEST_F(DesktopAppTest, TheGameScreenLiesBelowTheBanner) {
  EnterGame();
  // Without a banner the checks below would not show that the screen makes room for one.
  ASSERT_TRUE(session_->Ads().Banner().shown);
  const UiGeometry geometry = app_->UiGeometryNow();
  EXPECT_GT(geometry.area.min.y, 0.0f);
  EXPECT_GE(RectOf("CashText").min.y, geometry.area.min.y);
  EXPECT_GE(RectOf("PauseBtn").min.y, geometry.area.min.y);
}

TEST_F(DesktopAppTest, EscapePausesThroughThePauseButtonAndResumes) {
  // No interstitial at the pause, so that nothing covers the pause panel.
  session_->Ads().SetNext(AdType::Interstitial, AdBehaviour::Empty);
  EnterGame();
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  Frames(2);
  EXPECT_TRUE(GetWorld().Find("PausedPanel")->ActiveInScene());
  EXPECT_EQ(GetWorld().GetTime().TimeScale(), 0.0f);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  Frames(2);
  EXPECT_FALSE(GetWorld().Find("PausedPanel")->ActiveInScene());
  EXPECT_EQ(GetWorld().GetTime().TimeScale(), 1.0f);
}

TEST_F(DesktopAppTest, EscapeClosesTheSettingsPanelBeforeItResumes) {
  session_->Ads().SetNext(AdType::Interstitial, AdBehaviour::Empty);
  // Leaves the settings panel open on top of the pause panel, the two layers that Escape has to
  // take one at a time.
  Play("press NewGameBtn\nframes 1\npress PauseBtn\npress PauseSettingsBtn\n");
  ASSERT_TRUE(GetWorld().Find("SettingPanel")->ActiveInScene());
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  Frames(2);
  EXPECT_FALSE(GetWorld().Find("SettingPanel")->ActiveInScene());
  EXPECT_TRUE(GetWorld().Find("PausedPanel")->ActiveInScene());
  // One press closes one layer only: the pause panel is still up and the clock still stands.
  EXPECT_EQ(GetWorld().GetTime().TimeScale(), 0.0f);
}

TEST_F(DesktopAppTest, TheGymsNameIsTypedIntoItsFieldAfterATapOnIt) {
  // Buys the building at the gate and waits for the panel that asks for the name. The last line
  // empties the field, so that the text compared at the end is exactly what was typed.
  Play(R"(press NewGameBtn
frames 1
goto gate
frames 3
press BuyBtn
press BuildingPanelCloseBtn
wait 6
expect shown NamePanel
type GymNameField ""
)");
  // The script ran without drawing, so the window gets frames on the new panel before the field is
  // measured and tapped.
  Frames(2);
  const glm::vec2 field = RectOf("GymNameField").Center();
  Finger(SDL_FINGERDOWN, 1, field);
  Finger(SDL_FINGERUP, 1, field);
  Frames(2);
  SDL_Event text{};
  // Typed characters reach SDL programs as text events, apart from key presses, so this goes in
  // without the Key helper.
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Gym", sizeof text.text.text);
  ASSERT_EQ(SDL_PushEvent(&text), 1);
  Frames(2);
  EXPECT_TRUE(SDL_IsTextInputActive());  // where there is one, the on-screen keyboard is up
  EXPECT_EQ(GetWorld().Find("GymNameField")->Get<InputField>()->text, "Gym");
}

}  // namespace
}  // namespace ih::desktop
