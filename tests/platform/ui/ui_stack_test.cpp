// The screen's stack of layers: which widgets take input while modal panels are open, which
// layers step aside for them, and in what order panels count.
#include "platform/ui/ui_layer.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// A HUD with a button, a controls layer that steps aside, panels with a modal panel and a
// button on it, and a pause layer with its own modal panel: the game's stack, cut down.
struct StackScene {
  // The pointers below lead to objects that live in this world; once a test destroys one of them,
  // its pointer must not be used again.
  World world;
  Object* hud = nullptr;
  Button* hudButton = nullptr;
  Object* controls = nullptr;
  // Held as an Object, unlike the other buttons, because the tests ask for its own active flag and
  // its state in the scene separately.
  Object* contextButton = nullptr;
  Object* panel = nullptr;
  Button* panelButton = nullptr;
  Object* pausePanel = nullptr;
  Button* resume = nullptr;
  Button* pauseButton = nullptr;

  static Object& Layer(World& w, const char* name, int order, bool yields = false) {
    Object& canvas = w.Create(name);
    UiLayer& layer = canvas.Add<UiLayer>();
    layer.order = order;
    layer.hideUnderModal = yields;
    return canvas;
  }

  StackScene() {
    world.Build([&](World& w) {
      hud = &Layer(w, "HUD", 100);
      hudButton = &w.Create("HudButton", hud).Add<Button>();
      controls = &Layer(w, "Controls", 200, true);
      contextButton = &w.Create("ContextButton", controls);
      contextButton->Add<Button>();
      Object& panels = Layer(w, "Panels", 300);
      panel = &w.Create("Panel", &panels);
      panel->Add<ModalPanel>();
      // Both modal panels start closed, so each test opens what it needs and the scene begins with
      // no modal on top.
      panel->SetActive(false);
      panelButton = &w.Create("PanelButton", panel).Add<Button>();
      Object& pause = Layer(w, "PauseUI", 500);
      pauseButton = &w.Create("PauseButton", &pause).Add<Button>();
      pausePanel = &w.Create("PausePanel", &pause);
      pausePanel->Add<ModalPanel>();
      pausePanel->SetActive(false);
      resume = &w.Create("Resume", pausePanel).Add<Button>();
    });
    Frames(world, 1);
  }
};

TEST(UiStack, WithNoModalPanelOpenEveryShownButtonTakesInput) {
  StackScene scene;
  EXPECT_EQ(scene.world.Ui().TopModal(), nullptr);
  EXPECT_TRUE(scene.hudButton->CanClick());
  EXPECT_TRUE(scene.contextButton->Get<Button>()->CanClick());
  EXPECT_TRUE(scene.pauseButton->CanClick());
}

// The panel's layer has order 300. The HUD at 100 stays shown but loses input, the controls at 200
// are hidden because they set hideUnderModal, and the pause layer at 500 keeps its input. No frame
// is run between a change and its checks, so opening and closing must take effect at once.
TEST(UiStack, AnOpenPanelTakesInputFromLowerLayersAndPutsTheControlsAway) {
  StackScene scene;
  scene.panel->SetActive(true);
  EXPECT_EQ(scene.world.Ui().TopModal(), scene.panel);
  EXPECT_FALSE(scene.hudButton->CanClick());
  EXPECT_FALSE(scene.hudButton->Click()) << "a click under the panel does nothing";
  EXPECT_FALSE(scene.controls->ActiveSelf());
  EXPECT_FALSE(scene.contextButton->ActiveInScene());
  EXPECT_TRUE(scene.contextButton->ActiveSelf()) << "the button keeps its own flag for later";
  EXPECT_TRUE(scene.panelButton->CanClick());
  EXPECT_TRUE(scene.pauseButton->CanClick()) << "the pause layer lies above the panels";

  scene.panel->SetActive(false);
  EXPECT_TRUE(scene.controls->ActiveSelf());
  EXPECT_TRUE(scene.contextButton->ActiveInScene());
  EXPECT_TRUE(scene.hudButton->CanClick());
}

// Layer order decides, not the order of opening: the pause panel at 500 wins over the panel at 300
// in both sequences.
TEST(UiStack, ThePausePanelLiesOverAnOpenPanelWhicheverOpenedFirst) {
  StackScene scene;
  scene.panel->SetActive(true);
  scene.pausePanel->SetActive(true);
  EXPECT_EQ(scene.world.Ui().TopModal(), scene.pausePanel);
  EXPECT_FALSE(scene.panelButton->CanClick());
  EXPECT_TRUE(scene.resume->CanClick());
  scene.pausePanel->SetActive(false);
  EXPECT_EQ(scene.world.Ui().TopModal(), scene.panel);
  EXPECT_TRUE(scene.panelButton->CanClick());
  EXPECT_FALSE(scene.controls->ActiveSelf()) << "the panel still holds the controls";

  // The other way round: a panel opened under the pause panel does not come up over it.
  scene.pausePanel->SetActive(true);
  // Closing and reopening makes this the panel opened last, the case in which a plain
  // last-opened-on-top rule would give the wrong answer.
  scene.panel->SetActive(false);
  scene.panel->SetActive(true);
  EXPECT_EQ(scene.world.Ui().TopModal(), scene.pausePanel);
  EXPECT_FALSE(scene.panelButton->CanClick());
}

TEST(UiStack, APanelHiddenByItsParentOrDestroyedClosesToo) {
  StackScene scene;
  scene.panel->SetActive(true);
  // Only the parent is switched off. The panel's own flag stays on, which is why showing the
  // parent again brings the panel back as the top modal without another call on it.
  scene.panel->Parent()->SetActive(false);
  EXPECT_EQ(scene.world.Ui().TopModal(), nullptr);
  EXPECT_TRUE(scene.controls->ActiveSelf());
  scene.panel->Parent()->SetActive(true);
  EXPECT_EQ(scene.world.Ui().TopModal(), scene.panel);
  scene.world.Destroy(*scene.panel);
  // A frame is run after Destroy before the stack is checked. From here on the test uses only the
  // controls and the HUD button, since the panel and the button on it are gone.
  Frames(scene.world, 1);
  EXPECT_EQ(scene.world.Ui().TopModal(), nullptr);
  EXPECT_TRUE(scene.controls->ActiveSelf());
  EXPECT_TRUE(scene.hudButton->CanClick());
}

TEST(UiStack, AnObjectIsOnTheLayerOfItsNearestLayeredParent) {
  StackScene scene;
  // The parent of Resume is the pause panel, which has no UiLayer of its own, so the search goes
  // up to PauseUI and finds 500. An object with no layer above it, such as Loose below, counts as
  // 0.
  EXPECT_EQ(UiStack::LayerOrder(*scene.resume->GetObject().Parent()), 500);
  EXPECT_EQ(UiStack::LayerOrder(scene.hudButton->GetObject()), 100);
  Object& loose = scene.world.Create("Loose");
  EXPECT_EQ(UiStack::LayerOrder(loose), 0);
}

TEST(UiStack, AGreyedButtonSaysWhyOnlyWhileItCannotBePressed) {
  StackScene scene;
  scene.hudButton->lockedTerm = "From level 2";
  // The term is already set here, so the empty answer comes from the button being interactable,
  // not from a missing reason.
  EXPECT_EQ(scene.hudButton->LockedReason(), "") << "an interactable button needs no reason";
  scene.hudButton->interactable = false;
  EXPECT_EQ(scene.hudButton->LockedReason(), "From level 2") << "without translations the term shows";
}

}  // namespace
}  // namespace ih::test
