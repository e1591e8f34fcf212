/*
 * Drives UiRenderer and a simulated ad network through ImGui frames, then checks the vertices, the
 * active item, the text and the clicks that result. A test fills world_ inside Build; Frame sets
 * the mouse and wraps ui_.Draw in one ImGui frame, whose draw data Drawn can measure. Drawing and
 * stepping are separate: a click on a game button waits until World::Step calls its listener,
 * while a click on an ad's own button takes effect within the frame.
 */
#include "desktop/ui/ui_renderer.h"

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/ui/ui_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_layout.h"

namespace ih::desktop {
namespace {

constexpr glm::vec2 kWindow{1280.0f, 720.0f};
constexpr float kFrame = 1.0f / 60.0f;
// ImGui reads a position of -FLT_MAX as no mouse at all, so nothing is hovered.
const glm::vec2 kNowhere{-FLT_MAX, -FLT_MAX};
constexpr int kBackspace = 8;  // any free slot of ImGui's key table

// A UI with ImGui's context and no backend: frames are built and inspected, never shown.
class UiFrameTest : public ::testing::Test {
 protected:
  UiFrameTest() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no ini file ImGui neither loads nor saves window settings, so one run cannot affect the
    // next.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kWindow.x, kWindow.y);
    io.DeltaTime = kFrame;
    ui_.Init(1.0f);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Asking for the pixels builds the font atlas, which NewFrame requires and a graphics backend
    // would normally see to. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    EXPECT_TRUE(ads_.Initialize().ok);
  }
  // This body runs before the members are destroyed, so ui_, ads_ and world_ outlive the ImGui
  // context.
  ~UiFrameTest() override { ImGui::DestroyContext(context_); }

  // Runs one ImGui frame and does not step the world, so a queued button click stays queued.
  // Render must come last, because it makes the draw data that Drawn reads.
  void Frame(glm::vec2 pointer, bool down = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(pointer.x, pointer.y);
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    ui_.Draw(*world_, ads_, kWindow);
    ImGui::Render();
  }

  // A press and a release at one point, as a tap or a mouse click gives them.
  void Click(glm::vec2 at) {
    // ImGui finds the hovered window from the windows of the frame before, so a frame with the
    // button up has to come first for the press to land on something.
    Frame(at);
    Frame(at, true);
    Frame(at);
  }

  Object& Place(std::string name, glm::vec2 size, Object* parent = nullptr) {
    Object& object = world_->Create(std::move(name), parent);
    object.Add<RectLayout>().size = size;
    return object;
  }

  Button& AddButton(Object& object) {
    Button& button = object.Add<Button>();
    button.label = "Buy";
    button.AddListener([this] { ++clicks_; });
    return button;
  }

  ImGuiContext* context_ = nullptr;
  // Held by pointer so that a test can swap in an empty world while the ImGui context, the
  // renderer and the ads stay.
  std::unique_ptr<World> world_ = std::make_unique<World>();
  SimulatedAdNetwork ads_;
  UiRenderer ui_;
  int clicks_ = 0;
};

// The box starts inside out, so the first vertex sets both corners. With no vertices it stays that
// way, and the count of 0 is what tells.
struct DrawnBox {
  glm::vec2 min{FLT_MAX};
  glm::vec2 max{-FLT_MAX};
  int vertices = 0;
};

DrawnBox Drawn() {
  DrawnBox box;
  const ImDrawData* data = ImGui::GetDrawData();
  // GetDrawData gives null when no rendered frame is ready, and the box then stays empty.
  for (int list = 0; data && list < data->CmdListsCount; ++list) {
    for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer) {
      box.min = glm::min(box.min, glm::vec2(vertex.pos.x, vertex.pos.y));
      box.max = glm::max(box.max, glm::vec2(vertex.pos.x, vertex.pos.y));
      ++box.vertices;
    }
  }
  return box;
}

TEST_F(UiFrameTest, AShownButtonIsDrawnOverItsLayoutRectAndAHiddenOneNotAtAll) {
  Object* object = nullptr;
  world_->Build([&](World&) {
    object = &Place("Buy", {600, 300});
    AddButton(*object);
  });
  // The window is 2/3 of the reference screen: 400x200 pixels about the centre.
  Frame(kNowhere);
  // The centre is (640, 360) and half the button is 200 by 100 pixels, which gives x from 440 to
  // 840 and y from 260 to 460.
  const DrawnBox shown = Drawn();
  EXPECT_GT(shown.vertices, 0);
  EXPECT_NEAR(shown.min.x, 440.0f, 1.0f);
  EXPECT_NEAR(shown.min.y, 260.0f, 1.0f);
  EXPECT_NEAR(shown.max.x, 840.0f, 1.0f);
  EXPECT_NEAR(shown.max.y, 460.0f, 8.0f) << "the drop shadow may hang a little below";

  object->SetActive(false);
  Frame(kNowhere);
  EXPECT_EQ(Drawn().vertices, 0);
}

struct ClickCase {
  const char* name;
  bool hidden;
  bool interactable;
  bool panelOver;  // a panel made after the button covers it
  bool adShowing;
  int clicks;
};

TEST_F(UiFrameTest, AClickQueuesOnlyOnAShownInteractableTopMostButtonAndRunsAtTheNextStep) {
  const ClickCase cases[] = {
      {"shown", false, true, false, false, 1},         {"hidden", true, true, false, false, 0},
      {"switched off", false, false, false, false, 0}, {"under a panel", false, true, true, false, 0},
      {"under an ad", false, true, false, true, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world drops the objects of the case before, along with the clicks they may have
    // queued.
    world_ = std::make_unique<World>();
    clicks_ = 0;
    Object* object = nullptr;
    world_->Build([&](World&) {
      Object& canvas = Place("Canvas", {1920, 1080});
      canvas.Get<RectLayout>()->stretch = true;
      object = &Place("Button", {300, 120}, &canvas);
      AddButton(*object).interactable = c.interactable;
      // The panel has no parent and is made after the canvas. At 400 pixels square about the same
      // centre it covers the whole button of 200 by 80.
      if (c.panelOver) Place("Panel", {600, 600}).Add<Image>().sprite = "panel";
    });
    if (c.hidden) object->SetActive(false);
    if (c.adShowing) {
      ASSERT_TRUE(ads_.ShowInterstitial(AdNetwork::Default, kDefaultPlacement).ok);
    }

    Click(kWindow * 0.5f);
    EXPECT_EQ(clicks_, 0) << "a click waits for the next frame's input step";
    // The step takes no input of its own, so a listener that runs here was set off by the click
    // queued in Frame.
    world_->Step({}, kFrame);
    EXPECT_EQ(clicks_, c.clicks);
    // ads_ is not renewed with the world, so an ad left showing would block the button in the next
    // case.
    if (ads_.IsShowing()) ads_.Finish();
  }
}

// The window plays the click sound when a widget becomes active, so only a working button may
// become active under a press: not a panel, a switched-off button or the open screen.
TEST_F(UiFrameTest, OnlyAWorkingButtonBecomesActiveUnderAPress) {
  world_->Build([&](World&) {
    Object& on = Place("On", {300, 120});
    on.Get<RectLayout>()->anchor = {0.25f, 0.5f};
    AddButton(on);
    Object& off = Place("Off", {300, 120});
    off.Get<RectLayout>()->anchor = {0.75f, 0.5f};
    AddButton(off).interactable = false;
    Place("Panel", {300, 300}).Add<Image>().sprite = "panel";
  });
  struct Case {
    const char* name;
    glm::vec2 point;
    bool active;
  };
  // The points follow from the anchors: 0.25 and 0.75 of 1280 are 320 and 960. Buttons and panel
  // are 200 pixels wide, so the panel spans 540 to 740 and overlaps neither button.
  const Case cases[] = {{"working button", {320, 360}, true},
                        {"switched-off button", {960, 360}, false},
                        {"panel", {640, 360}, false},
                        {"open screen", {640, 40}, false}};
  for (const Case& c : cases) {
    Frame(c.point);
    Frame(c.point, true);
    // Read while the mouse button is still down, since the release in the next frame ends the
    // active state.
    EXPECT_EQ(ImGui::IsAnyItemActive(), c.active) << c.name;
    Frame(c.point);
  }
}

TEST_F(UiFrameTest, TypingGoesThroughTheFieldsLimitAndFilter) {
  InputField* field = nullptr;
  world_->Build([&](World&) {
    field = &Place("Name", {800, 90}).Add<InputField>();
    field->characterLimit = 3;
    field->placeholder = "Type your gym's name";
  });
  // The click gives the field the keyboard focus, without which the typed characters would go
  // nowhere.
  Click(kWindow * 0.5f);
  ImGui::GetIO().AddInputCharactersUTF8("a\xc3\xa7\xc3\xa3o!");  // "ação!": letters, not bytes, count
  Frame(kWindow * 0.5f);
  // The limit of 3 keeps the first three letters, which take five bytes because two of them are
  // two bytes long.
  EXPECT_EQ(field->text, "a\xc3\xa7\xc3\xa3");
  ImGui::GetIO().AddInputCharactersUTF8("xyz");
  Frame(kWindow * 0.5f);
  Frame(kWindow * 0.5f);
  EXPECT_EQ(field->text, "a\xc3\xa7\xc3\xa3");
  EXPECT_TRUE(ImGui::GetIO().WantTextInput);
  // The box shows what the field kept, so a backspace takes off the last letter the player sees.
  ImGuiIO& io = ImGui::GetIO();
  // ImGui looks Backspace up through KeyMap, which a platform backend would fill. Here the test
  // ties it to a slot of its own.
  io.KeyMap[ImGuiKey_Backspace] = kBackspace;
  io.KeysDown[kBackspace] = true;
  Frame(kWindow * 0.5f);
  io.KeysDown[kBackspace] = false;
  Frame(kWindow * 0.5f);
  // One key press removes one whole letter, that is both bytes of the last one.
  EXPECT_EQ(field->text, "a\xc3\xa7");
}

TEST_F(UiFrameTest, CoversShownButtonsPanelsAndAdsButNotTheOpenScreen) {
  world_->Build([&](World&) {
    Object& canvas = Place("Canvas", {1920, 1080});
    canvas.Get<RectLayout>()->stretch = true;
    AddButton(Place("Button", {300, 120}, &canvas));
    Object& panel = Place("Panel", {400, 400}, &canvas);
    // An anchor of 0.2 puts the panel's centre at 256 pixels, well clear of the button in the
    // middle, so each point tests one widget.
    panel.Get<RectLayout>()->anchor = {0.2f, 0.5f};
    panel.Add<Image>().sprite = "panel";
    Object& joystick = Place("Stick", {300, 300}, &canvas);
    joystick.Get<RectLayout>()->anchor = {0.8f, 0.5f};
    joystick.Add<Image>().sprite = "joystick";
  });
  struct Case {
    const char* name;
    glm::vec2 point;
    bool covered;
  };
  const Case cases[] = {{"button", kWindow * 0.5f, true},
                        {"panel", {0.2f * kWindow.x, 360.0f}, true},
                        {"open screen over the canvas", {640.0f, 100.0f}, false},
                        {"an image that is no panel", {0.8f * kWindow.x, 360.0f}, false}};
  // No frame has been drawn in this test, so Covers has to work from the layout of the world and
  // not from what ImGui last showed.
  for (const Case& c : cases) EXPECT_EQ(ui_.Covers(*world_, ads_, c.point, kWindow), c.covered) << c.name;

  ASSERT_TRUE(ads_.ShowBanner(AdNetwork::Default, BannerPosition::Top, BannerSize::Standard).ok);
  EXPECT_TRUE(ui_.Covers(*world_, ads_, {640.0f, 10.0f}, kWindow)) << "the banner";
  EXPECT_FALSE(ui_.Covers(*world_, ads_, {640.0f, 100.0f}, kWindow)) << "below the banner";
  // The point just found open below the banner is asked about again, so the change is due to the
  // full-screen ad.
  ASSERT_TRUE(ads_.ShowRewarded(AdNetwork::Default, kDefaultPlacement).ok);
  EXPECT_TRUE(ui_.Covers(*world_, ads_, {640.0f, 100.0f}, kWindow)) << "a full-screen ad";
}

struct AdButtonCase {
  const char* name;
  AdType type;
  float watchedSeconds;
  bool pressSkip;  // else the interstitial's close button
  bool stillShowing;
  std::size_t events;
};

TEST_F(UiFrameTest, AdButtonsCloseTheAdAtOnceWhileTheGameIsHeld) {
  const AdButtonCase cases[] = {
      {"rewarded skipped", AdType::Rewarded, 1.0f, true, false, 1},
      {"interstitial closed once closable", AdType::Interstitial, 2.5f, false, false, 1},
      {"interstitial close not up yet", AdType::Interstitial, 0.5f, false, true, 0},
  };
  // The click points come from the layout function for this window size and the renderer's own
  // minimum button size, so they need no pixel positions written here.
  const AdScreenLayout layout = LayoutAdScreen(kWindow, UiScale(kWindow), ui_.MinButtonPixels(kWindow));
  for (const AdButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AdResult shown = c.type == AdType::Rewarded
                               ? ads_.ShowRewarded(AdNetwork::AdMob, kDefaultPlacement)
                               : ads_.ShowInterstitial(AdNetwork::AdMob, kDefaultPlacement);
    ASSERT_TRUE(shown.ok);
    // Advances the ad without stepping the world. After 2.5 seconds the interstitial can be
    // closed, after 0.5 it cannot and the click does nothing.
    ads_.Update(c.watchedSeconds);
    Click((c.pressSkip ? layout.skip : layout.close).Center());
    EXPECT_EQ(ads_.IsShowing(), c.stillShowing);
    EXPECT_EQ(ads_.PendingEvents(), c.events);
    if (ads_.IsShowing()) ads_.Finish();
    // Events stay pending until they are delivered, so without this the next case would count
    // those of this one.
    ads_.DeliverEvents();
  }
}

}  // namespace
}  // namespace ih::desktop
