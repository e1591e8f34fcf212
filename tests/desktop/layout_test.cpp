// Every screen of the game laid out on every phone and tablet shape, from the smallest phone to a
// wide one and a tablet, at the densities phones have, and below the smallest phone too: no two
// things a player can press overlap, and none is cut off by the window's edge or lies under the
// banner ad, at the player's smaller UI sizes; and at every UI size the smallest text and the
// smallest button stay readable and pressable: 11 px letters on the smallest phone, 12 dp ones
// and 48 dp buttons on any screen tall enough for them. The panels are found in the scenes
// (every ModalPanel), so a panel added later is checked without a word here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "desktop/ui/screen_layout.h"
#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_ads.h"
#include "desktop/ui/ui_elements.h"
#include "desktop/ui/ui_text.h"
#include "imgui_null_frame.h"
#include "platform/app/save_transfer.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/stack_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"
#include "scenes/game_scenes.h"

namespace ih::desktop {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Shape {
  const char* what;
  glm::vec2 window;
};

const Shape kShapes[] = {
    {"the smallest phone", {640, 360}},
    {"a 5:3 phone", {800, 480}},
    {"qHD", {960, 540}},
    {"HD", {1280, 720}},
    {"an older 16:9 phone", {1334, 750}},
    {"a 20:9 phone", {1600, 720}},
    {"full HD", {1920, 1080}},
    {"a 19.5:9 phone", {2340, 1080}},
    {"a 20:9 flagship", {2400, 1080}},
    {"a 4:3 tablet", {2048, 1536}},
    {"below the smallest phone", {480, 270}},
    {"a tiny window", {320, 240}},
};
// 2.625: a 2400x1080 phone's.
const float kDensities[] = {1.0f, 2.0f, 2.625f, 3.0f};
// The settings panel's UI sizes. Above about 120 % the widgets, grown about anchors spaced for
// 100 %, may meet one another; those sizes are held to readable text and buttons only.
const float kUserScales[] = {0.75f, 1.0f, 1.25f, 1.5f};
constexpr float kLargestLaidApart = 1.0f;

// What the smallest letters and buttons must come to on this screen: 11 px from the smallest
// phone's 640x360 up; 12 dp letters and 48 dp buttons on a screen at least 360 dp tall (a phone
// of 2400x1080 at 2.625 is 411 dp tall). Below the smallest phone everything shrinks together.
struct Readable {
  float text = 0.0f;
  float button = 0.0f;
};
Readable ReadableOn(glm::vec2 window, float density) {
  Readable least;
  if (window.x < 640.0f || window.y < 360.0f) return least;
  least.text = 11.0f;
  if (window.y / density >= 360.0f) {
    least.button = 48.0f * density;
    if (window.y / density >= 400.0f) least.text = 12.0f * density;
  }
  return least;
}

// What a player can press now: shown buttons and text fields that no modal panel lies over;
// and the strips that inform over them (notices), which must not hide any of those.
struct Laid {
  std::vector<UiElement> pressable;
  std::vector<UiElement> notices;
};

Laid LayOut(const World& world, const UiGeometry& geometry, float minButtonPixels) {
  Laid laid;
  for (const UiElement& element : CollectUiElements(world, geometry, minButtonPixels)) {
    const bool button = EnabledWidget<Button>(*element.object) != nullptr;
    const bool field = EnabledWidget<InputField>(*element.object) != nullptr;
    const Image* image = EnabledWidget<Image>(*element.object);
    if ((button || field) && !element.blocked) laid.pressable.push_back(element);
    if (image && ScreenSpriteOf(world, image->sprite).look == "notice" && element.layer > 100)
      laid.notices.push_back(element);
  }
  return laid;
}

std::string Describe(const UiElement& element) {
  std::ostringstream text;
  text << element.object->name << " at (" << element.rect.min.x << ", " << element.rect.min.y << ") size ("
       << element.rect.size.x << ", " << element.rect.size.y << ")";
  return text.str();
}

void ExpectInside(const UiElement& element, const ScreenRect& area) {
  const ScreenRect& rect = element.rect;
  EXPECT_TRUE(rect.min.x >= area.min.x - 0.5f && rect.min.y >= area.min.y - 0.5f &&
              rect.min.x + rect.size.x <= area.min.x + area.size.x + 0.5f &&
              rect.min.y + rect.size.y <= area.min.y + area.size.y + 0.5f)
      << Describe(element) << " is cut off or lies under the banner";
}

void ExpectNoOverlaps(const Laid& laid) {
  const std::vector<UiElement>& pressable = laid.pressable;
  for (const UiElement& notice : laid.notices)
    for (const UiElement& element : pressable)
      EXPECT_FALSE(notice.rect.Overlaps(element.rect)) << Describe(notice) << " hides " << Describe(element);
  for (std::size_t a = 0; a < pressable.size(); ++a)
    for (std::size_t b = a + 1; b < pressable.size(); ++b)
      EXPECT_FALSE(pressable[a].rect.Overlaps(pressable[b].rect))
          << Describe(pressable[a]) << " overlaps " << Describe(pressable[b]);
}

// The smallest letters drawn on the screen, at the size the UI draws each text in its box, and
// the smallest side of a button a player can press.
void ExpectReadable(const World& world, const UiGeometry& geometry, float minButton, float density,
                    const Laid& laid, const Readable& least) {
  const ImGuiNullFrame imgui;
  const ImFont& font = *ImGui::GetFont();
  SetTextFloor(MinTextPixels(geometry.area.size, density));
  for (const UiElement& element : CollectUiElements(world, geometry, minButton)) {
    const Text* text = EnabledWidget<Text>(*element.object);
    const std::string shown = text ? text->Shown() : "";
    if (shown.empty()) continue;
    const float pixels = FittedTextPixels(font, shown, element.rect, text->fontSize * element.scale);
    EXPECT_GE(pixels, least.text - 0.01f)
        << Describe(element) << " draws \"" << shown << "\" " << pixels << " px high";
  }
  EXPECT_GE(TextFloor(), least.text - 0.01f) << "the smallest letters any text or label may shrink to";
  SetTextFloor(0.0f);
  for (const UiElement& element : laid.pressable)
    EXPECT_GE(std::min(element.rect.size.x, element.rect.size.y), least.button - 0.01f) << Describe(element);
}

// The screen as it stands now, at every shape, density and UI size, beside the banner when the
// ad network shows one.
void ExpectLaidOut(const World& world, const SimulatedAdNetwork& ads, const std::string& screen) {
  for (const Shape& shape : kShapes) {
    for (float density : kDensities) {
      for (float userScale : kUserScales) {
        SCOPED_TRACE(screen + " on " + shape.what + " at density " + std::to_string(density) + ", UI size " +
                     std::to_string(int(userScale * 100.0f)) + " %");
        const std::optional<ScreenRect> banner = BannerRect(ads.Banner(), shape.window, density);
        const float minButton = MinButtonPixels(UiArea(shape.window, banner).size, density);
        const UiGeometry geometry = GameUiGeometry(shape.window, banner, userScale, minButton);
        const Laid laid = LayOut(world, geometry, minButton);
        ExpectReadable(world, geometry, minButton, density, laid, ReadableOn(shape.window, density));
        if (userScale > kLargestLaidApart) continue;
        for (const UiElement& element : laid.pressable) ExpectInside(element, geometry.area);
        ExpectNoOverlaps(laid);
      }
    }
  }
}

// A platform that moves the saved game as a file (a browser), so the settings panel shows its
// export and import buttons too: the layouts hold with every button the panel can show.
class FileTransfer : public SaveTransfer {
 public:
  bool ExportSave() override { return true; }
  void ImportSave(std::function<void(SaveImport)>) override {}
};

class Layouts : public ::testing::Test {
 protected:
  void Open(const char* scene, bool continued) {
    auto store = std::make_unique<MemorySettingsStore>();
    if (continued) {
      store->SetInt("FirstInstal", 1);
      store->SetInt("tutrialComplete", 1);
    }
    SessionOptions options;
    options.assetsDir = DefaultAssetsDirectory();
    std::string error;
    session_ = GameSession::Create(std::move(store), options, error);
    ASSERT_TRUE(session_) << error;
    GetWorld().App().SetSaveTransfer(&transfer_);
    ASSERT_TRUE(session_->EnterScene(scene, kFrame, error)) << error;
    // The notice that progress is not being saved can be up over any screen.
    GetWorld().Find("SaveNotice")->SetActive(true);
  }
  World& GetWorld() { return session_->GetWorld(); }

  std::vector<Object*> ModalPanels() {
    std::vector<Object*> panels;
    for (const auto& object : GetWorld().Objects())
      if (!object->IsTemplate() && object->Get<ModalPanel>()) panels.push_back(object.get());
    return panels;
  }
  void CloseAllPanels() {
    for (Object* panel : ModalPanels()) panel->SetActive(false);
  }
  // Each panel of the scene open on its own over the rest of the screen.
  void ExpectEveryPanelLaidOut(const std::string& scene) {
    const std::vector<Object*> panels = ModalPanels();
    ASSERT_FALSE(panels.empty());
    for (Object* panel : panels) {
      CloseAllPanels();
      panel->SetActive(true);
      ASSERT_EQ(GetWorld().Ui().TopModal(), panel);
      ExpectLaidOut(GetWorld(), session_->Ads(), scene + ", " + panel->name + " open");
    }
    CloseAllPanels();
  }

  FileTransfer transfer_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(Layouts, TheMenuFirstAndWithAGameToContinue) {
  Open("MainMenu", false);
  ExpectLaidOut(GetWorld(), session_->Ads(), "the menu of a fresh install");
  Open("MainMenu", true);
  ASSERT_TRUE(GetWorld().Find("ContinueBtn")->ActiveInScene());
  ExpectLaidOut(GetWorld(), session_->Ads(), "the menu with a game to continue");
  ExpectEveryPanelLaidOut("the menu");
}

TEST_F(Layouts, TheHudWithEveryContextButtonUp) {
  Open("GamePlay", true);
  CloseAllPanels();
  // More than any one place offers at once, so every mix the game can show is covered.
  Object* stack = nullptr;
  for (const auto& object : GetWorld().Objects())
    if (object->Get<StackLayout>()) stack = object.get();
  ASSERT_NE(stack, nullptr);
  for (Object* button : stack->Children()) button->SetActive(true);
  // The dustbin's button keeps a place of its own beside the stack.
  GetWorld().Find("DustbinDeactiveBtn")->SetActive(true);
  // A hired staff member stands at the desk with the button that dismisses them.
  GetWorld().Find("StaffObject")->SetActive(true);
  ASSERT_TRUE(GetWorld().Find("StaffFireBtn")->ActiveInScene());
  ExpectLaidOut(GetWorld(), session_->Ads(), "the HUD");
}

TEST_F(Layouts, EveryPanelOfTheGameOnItsOwn) {
  Open("GamePlay", true);
  ExpectEveryPanelLaidOut("the game");
}

// What is drawn on top is what takes the press, in the shipped scene: the pause panel lies over
// the computer screen and over the naming panel, and no context button lies over any panel.
TEST_F(Layouts, ThePausePanelLiesOverEveryPanelAndNoContextButtonOverAny) {
  Open("GamePlay", true);
  CloseAllPanels();
  GetWorld().Find("Computerbtn")->SetActive(true);
  const glm::vec2 window{1280, 720};
  auto top = [&](const char* name) -> std::string {
    const std::vector<UiElement> elements = CollectUiElements(GetWorld(), window, UiScale(window), 48.0f);
    for (const UiElement& element : elements)
      if (element.object->name == name) {
        const UiElement* at = TopMostAt(elements, element.rect.Center());
        return at ? at->object->name : "nothing";
      }
    return "not drawn";
  };
  for (const char* panel : {"ComputerOnScreen", "NamePanel", "TutorialPanel"}) {
    SCOPED_TRACE(panel);
    GetWorld().Find(panel)->SetActive(true);
    EXPECT_EQ(top("Computerbtn"), "not drawn") << "the context buttons step aside for the panel";
    GetWorld().Find("PausedPanel")->SetActive(true);
    EXPECT_EQ(top("ResumeBtn"), "ResumeBtn");
    EXPECT_EQ(top("MenuBtn"), "MenuBtn");
    if (std::string(panel) == "ComputerOnScreen") {
      EXPECT_NE(top("ComputerCloseBtn"), "ComputerCloseBtn") << "under the pause panel";
    }
    CloseAllPanels();
    EXPECT_EQ(top("Computerbtn"), "Computerbtn");
  }
}

// The pause panel's Settings button opens the settings panel over it: the settings take every
// press, the pause panel's buttons none, on every screen.
TEST_F(Layouts, TheSettingsPanelOpenedFromThePausePanelLiesOverIt) {
  Open("GamePlay", true);
  CloseAllPanels();
  GetWorld().Find("PausedPanel")->SetActive(true);
  GetWorld().Find("SettingPanel")->SetActive(true);
  ASSERT_EQ(GetWorld().Ui().TopModal(), GetWorld().Find("SettingPanel"));
  const glm::vec2 window{1280, 720};
  const std::vector<UiElement> elements = CollectUiElements(GetWorld(), window, UiScale(window), 48.0f);
  for (const UiElement& element : elements) {
    const std::string& name = element.object->name;
    const UiElement* at = TopMostAt(elements, element.rect.Center());
    if (name == "SettingCloseBtn" || name == "UiScaleUpBtn") {
      EXPECT_EQ(at, &element) << name;
    }
    if (name == "ResumeBtn" || name == "PauseSettingsBtn") {
      EXPECT_TRUE(element.blocked) << name;
    }
  }
  ExpectLaidOut(GetWorld(), session_->Ads(), "the game, settings over the pause panel");
}

}  // namespace
}  // namespace ih::desktop
