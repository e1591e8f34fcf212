/*
 * Checks how a tree of objects becomes a flat list of UI elements with pixel rectangles, and which
 * of them a press reaches. A test builds a World, switches objects on or off where it needs to,
 * and has CollectUiElements lay it out for a window size, a UI scale and a smallest button size in
 * pixels. The returned order is the drawing order, which is why TopMostAt can pick the topmost
 * element from that same list. The tests of GameUiGeometry cover the step before, where the UI's
 * area and scale are derived from the window, a banner and the player's setting.
 */
#include "desktop/ui/ui_elements.h"

#include <algorithm>
#include <optional>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_sprites.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/assets/generated_art.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/stack_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"

namespace ih::desktop {
namespace {

// Gives an object both parts an element needs, a layout and something to show. No anchor is set,
// so the rectangle is centred in its parent or, for a root, in the window.
Object& Widget(World& world, std::string name, Object* parent, glm::vec2 size) {
  Object& object = world.Create(std::move(name), parent);
  object.Add<RectLayout>().size = size;
  object.Add<Text>();
  return object;
}

// Keeps the elements' order, so one comparison with a list of names checks both which objects were
// collected and how they are stacked.
std::vector<std::string> Names(const std::vector<UiElement>& elements) {
  std::vector<std::string> names;
  for (const UiElement& element : elements) names.push_back(element.object->name);
  return names;
}

// Second is created before FirstChild yet expected after it: a root's whole subtree is walked
// before the next root. NoWidget has only a layout and NoLayout only a text, so neither becomes an
// element.
TEST(UiElements, DrawOrderIsEachRootInCreationOrderFollowedByItsChildren) {
  World world;
  Object* hidden = nullptr;
  world.Build([&](World& w) {
    Object& first = Widget(w, "First", nullptr, {10, 10});
    Widget(w, "Second", nullptr, {10, 10});
    Widget(w, "FirstChild", &first, {10, 10});
    hidden = &Widget(w, "Hidden", &first, {10, 10});
    Widget(w, "UnderHidden", hidden, {10, 10});
    w.Create("NoWidget").Add<RectLayout>();
    w.Create("NoLayout").Add<Text>();
  });
  // Only the parent is switched off. UnderHidden stays active itself, and its absence from the
  // list shows that an inactive object takes its whole subtree with it.
  hidden->SetActive(false);
  EXPECT_EQ(Names(CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f)),
            (std::vector<std::string>{"First", "FirstChild", "Second"}));
}

TEST(UiElements, ButtonsGrowAboutTheirCentreToTheSmallestThumbSize) {
  World world;
  Object* button = nullptr;
  Object* label = nullptr;
  world.Build([&](World& w) {
    button = &w.Create("Tiny");
    button->Add<RectLayout>().size = {120, 60};
    button->Add<Button>();
    label = &Widget(w, "Label", nullptr, {120, 60});
  });
  // A 320x180 window scales the 120x60 layout to 20x10 pixels; a thumb needs 96 at density 2.
  const std::vector<UiElement> elements = CollectUiElements(world, {320, 180}, 320.0f / 1920.0f, 96.0f);
  // An assertion rather than an expectation, since the lines below index the list and must not run
  // on a shorter one.
  ASSERT_EQ(elements.size(), 2u);
  // Width and height are raised separately, 20 to 96 and 10 to 96, so the button turns square
  // instead of keeping its 2:1 shape. Its centre stays in the middle of the window, at 160,90.
  EXPECT_EQ(elements[0].rect.size, glm::vec2(96.0f, 96.0f));
  EXPECT_EQ(elements[0].rect.Center(), glm::vec2(160.0f, 90.0f));
  EXPECT_TRUE(elements[0].takesPointer);
  EXPECT_EQ(elements[1].rect.size, glm::vec2(20.0f, 10.0f)) << "only buttons grow";
  EXPECT_FALSE(elements[1].takesPointer);
}

TEST(UiElements, TheLatestPanelOrButtonUnderThePointIsOnTop) {
  World world;
  world.Build([&](World& w) {
    Object& canvas = w.Create("Canvas");
    canvas.Add<RectLayout>().stretch = true;
    canvas.Add<Image>().sprite = "black";  // a fade: seen, but lets presses through
    Object& button = w.Create("Button", &canvas);
    button.Add<RectLayout>().size = {400, 200};
    button.Add<Button>();
    Object& panel = w.Create("Panel");
    panel.Add<RectLayout>().size = {200, 200};
    panel.Add<Image>().sprite = "panel";
    Widget(w, "Caption", &panel, {200, 200});
  });
  // At scale 1 Panel covers x 860 to 1060 and Button x 760 to 1160, both y 440 to 640. So 960,540
  // lies in both, 800,540 in Button alone, and 100,100 only in the canvas. Caption is drawn over
  // Panel at the same size, but a text takes no press, so Panel still answers.
  const std::vector<UiElement> elements = CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f);
  struct Case {
    glm::vec2 point;
    const char* top;
  };
  const Case cases[] = {{{960, 540}, "Panel"}, {{800, 540}, "Button"}, {{100, 100}, nullptr}};
  for (const Case& c : cases) {
    const UiElement* top = TopMostAt(elements, c.point);
    // A miss comes back as a null pointer; both sides turn it into "none" so that neither a null
    // element nor a null name is read.
    EXPECT_EQ(top ? top->object->name : "none", c.top ? c.top : "none") << c.point.x << "," << c.point.y;
  }
}

// Layers draw, and take the pointer, by their order, whatever order the scene made them in; an
// open modal panel blocks what lies on lower layers, and its backdrop takes every other press.
TEST(UiElements, LayersStackByTheirOrderAndAModalPanelBlocksWhatLiesBelow) {
  World world;
  Object* panel = nullptr;
  world.Build([&](World& w) {
    Object& panels = w.Create("Panels");
    panels.Add<RectLayout>().stretch = true;
    panels.Add<UiLayer>().order = 300;
    panel = &w.Create("Panel", &panels);
    panel->Add<RectLayout>().size = {400, 400};
    panel->Add<Image>().sprite = "panel";
    panel->Add<ModalPanel>();
    // The panel starts closed, so the first half of the test shows that an inactive modal panel
    // neither appears nor blocks the HUD.
    panel->SetActive(false);
    Object& close = w.Create("Close", panel);
    close.Add<RectLayout>().size = {100, 100};
    close.Add<Button>();
    Object& hud = w.Create("HUD");
    hud.Add<RectLayout>().stretch = true;
    hud.Add<UiLayer>().order = 100;
    Object& under = w.Create("Under", &hud);
    under.Add<RectLayout>().size = {600, 600};
    under.Add<Button>();
    Object& corner = w.Create("Corner", &hud);
    // Anchors count upward from the bottom while pixels count downward: 0.05 of 1920 is x 96, and
    // 0.95 up a height of 1080 is y 54. The last expectation presses exactly there.
    corner.Add<RectLayout>().anchor = {0.05f, 0.95f};
    corner.Add<Button>();
  });
  std::vector<UiElement> elements = CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f);
  EXPECT_EQ(Names(elements), (std::vector<std::string>{"Under", "Corner"}));
  EXPECT_EQ(TopMostAt(elements, {960, 540})->object->name, "Under");

  panel->SetActive(true);
  elements = CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f);
  EXPECT_EQ(Names(elements), (std::vector<std::string>{"Under", "Corner", "Panel", "Close"}))
      << "the panels' layer lies over the HUD, though made first";
  EXPECT_TRUE(elements[0].blocked);
  EXPECT_FALSE(elements[3].blocked);
  // Around the centre 960,540 Close reaches 50 pixels each way, Panel 200 and Under 300. So
  // 1000,700 is past Close but on Panel, and 1200,800 is past Panel but on Under, which is
  // blocked.
  EXPECT_EQ(TopMostAt(elements, {960, 540})->object->name, "Close");
  EXPECT_EQ(TopMostAt(elements, {1000, 700})->object->name, "Panel");
  EXPECT_EQ(TopMostAt(elements, {1200, 800}), nullptr) << "the button under the backdrop takes nothing";
  EXPECT_EQ(TopMostAt(elements, {96, 54}), nullptr) << "nor one beside it";
}

// Whichever buttons of a stack are shown sit together from its bottom-right corner up, in
// columns leftward, and never overlap.
// Five buttons B0 to B4 in a stack whose area runs from x 1340 to 1900 and y 340 to 740 of a
// 1920x1080 screen: three places a column.
std::vector<Object*> BuildStack(World& world, bool keepPlaces) {
  std::vector<Object*> buttons;
  world.Build([&](World& w) {
    Object& stack = w.Create("Stack");
    RectLayout& area = stack.Add<RectLayout>();
    // The area's centre is 300 left of the right edge, at x 1620, and halfway down, at y 540. Half
    // the size each way, 280 and 200, gives the bounds stated above.
    area.anchor = {1.0f, 0.5f};
    area.offset = {-300.0f, 0.0f};
    area.size = {560.0f, 400.0f};
    StackLayout& layout = stack.Add<StackLayout>();
    // Three buttons of 110 with two gaps of 20 take 370 of the 400 height; a fourth would need
    // 500, so it starts a new column.
    layout.spacing = 20.0f;
    layout.keepPlaces = keepPlaces;
    for (int i = 0; i < 5; ++i) {
      Object& button = w.Create("B" + std::to_string(i), &stack);
      button.Add<RectLayout>().size = {240, 110};
      button.Add<Button>();
      buttons.push_back(&button);
    }
  });
  // The buttons come back in creation order, so index i is the object named "B" and i. They belong
  // to the world passed in, and the pointers are of use only while it lives.
  return buttons;
}

TEST(UiElements, AStackPutsItsShownButtonsTogether) {
  World world;
  const std::vector<Object*> buttons = BuildStack(world, false);
  // With B1 hidden, B0 sits in the corner at 1900 - 240 = 1660 and 740 - 110 = 630. Each next
  // place is 110 + 20 = 130 higher, and the second column is 240 + 20 = 260 further left, at 1400.
  buttons[1]->SetActive(false);
  const std::vector<UiElement> elements = CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f);
  ASSERT_EQ(Names(elements), (std::vector<std::string>{"B0", "B2", "B3", "B4"}));
  // The stack's area runs from x 1340 to 1900 and y 340 to 740.
  EXPECT_EQ(elements[0].rect.min, glm::vec2(1660, 630));
  EXPECT_EQ(elements[1].rect.min, glm::vec2(1660, 500)) << "the hidden one leaves no gap";
  EXPECT_EQ(elements[2].rect.min, glm::vec2(1660, 370));
  EXPECT_EQ(elements[3].rect.min, glm::vec2(1400, 630)) << "a full column starts the next to the left";
  for (std::size_t a = 0; a < elements.size(); ++a)
    for (std::size_t b = a + 1; b < elements.size(); ++b)
      EXPECT_FALSE(elements[a].rect.Overlaps(elements[b].rect));
}

// The context buttons: a button stays where it appeared while it is up, so the press meant for
// it never lands on another that would have slid into its place; a newcomer takes the lowest
// free place, and the places hold the same columns as before.
TEST(UiElements, AStackThatKeepsPlacesLeavesEachShownButtonWhereItAppeared) {
  World world;
  const std::vector<Object*> buttons = BuildStack(world, true);
  // Everything is hidden before the first layout, so places are given out in the order the test
  // shows the buttons and not in the order they were made.
  for (Object* button : buttons) button->SetActive(false);
  // Each call lays the world out afresh, so the stack meets every change in turn; the places it
  // remembers must therefore outlast a single collection.
  auto at = [&](const char* name) {
    for (const UiElement& element : CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f))
      if (element.object->name == name) return element.rect.min;
    // Stands for a button that is not shown. No place in the stack has negative coordinates, so
    // the comparison with an expected place fails instead of matching by chance.
    return glm::vec2(-1.0f);
  };
  buttons[3]->SetActive(true);
  EXPECT_EQ(at("B3"), glm::vec2(1660, 630)) << "the first up takes the bottom place";
  buttons[1]->SetActive(true);
  EXPECT_EQ(at("B1"), glm::vec2(1660, 500));
  EXPECT_EQ(at("B3"), glm::vec2(1660, 630)) << "one that comes before it in the stack moves nothing";
  buttons[3]->SetActive(false);
  EXPECT_EQ(at("B1"), glm::vec2(1660, 500)) << "nothing slides down into a place that was left";
  buttons[4]->SetActive(true);
  EXPECT_EQ(at("B4"), glm::vec2(1660, 630)) << "a newcomer takes the lowest free place";
  // B4 and B1 already hold the places at y 630 and 500. The other three arrive in one layout and
  // are placed in stack order: B0 gets the last place of the first column, B2 the first of the
  // second.
  for (Object* button : buttons) button->SetActive(true);
  std::vector<glm::vec2> places;
  for (const UiElement& element : CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f))
    places.push_back(element.rect.min);
  EXPECT_EQ(at("B0"), glm::vec2(1660, 370));
  EXPECT_EQ(at("B2"), glm::vec2(1400, 630)) << "a full column starts the next to the left";
  for (std::size_t a = 0; a < places.size(); ++a)
    for (std::size_t b = a + 1; b < places.size(); ++b) EXPECT_NE(places[a], places[b]);
}

TEST(UiElements, ACanvasOfHigherOrderLiesOverEarlierCanvasesWhateverItsFile) {
  World world;
  world.Build([&](World& w) {
    // Settings and its row are made first but expected last. The row has no UiLayer of its own and
    // goes along with its parent's, while Menu and Hud, without a layer, keep their creation order
    // below order 600.
    Object& settings = Widget(w, "Settings", nullptr, {10, 10});  // an included file comes first
    settings.Add<UiLayer>().order = 600;
    Widget(w, "SettingsRow", &settings, {10, 10});
    Widget(w, "Menu", nullptr, {10, 10});
    Widget(w, "Hud", nullptr, {10, 10});
  });
  EXPECT_EQ(Names(CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f)),
            (std::vector<std::string>{"Menu", "Hud", "Settings", "SettingsRow"}));
}

TEST(UiElements, AWidgetLargerThanItsParentShrinksToFitWithEverythingInIt) {
  World world;
  world.Build([&](World& w) {
    Object& panel = Widget(w, "Panel", nullptr, {1500, 800});
    Object& row = Widget(w, "Row", &panel, {750, 100});
    row.Get<RectLayout>()->offset = {0, 200};
  });
  // At a UI scale of 1.5 a 1920x1080 window would need 2250x1200 for the panel.
  const std::vector<UiElement> elements = CollectUiElements(world, {1920, 1080}, 1.5f, 48.0f);
  // The panel must shrink by the tighter of 1920 / 2250 = 0.853 and 1080 / 1200 = 0.9, so its
  // scale becomes 1.5 * 0.853 = 1.28 and its height 800 * 1.28 = 1024. The row would fit unshrunk,
  // but takes the panel's scale for its size and its offset, which counts upward.
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_FLOAT_EQ(elements[0].rect.size.x, 1920.0f * 1.0f);
  EXPECT_FLOAT_EQ(elements[0].rect.size.y, 1024.0f);
  EXPECT_FLOAT_EQ(elements[0].scale, 1.28f);
  EXPECT_FLOAT_EQ(elements[1].rect.size.x, 960.0f);
  EXPECT_FLOAT_EQ(elements[1].rect.Center().y, 540.0f - 200.0f * 1.28f);
}

TEST(UiGeometry, TheUiLiesBelowATopBannerAndAboveABottomOne) {
  const glm::vec2 window{1280, 720};
  const UiGeometry top = GameUiGeometry(window, ScreenRect{{0, 0}, {1280, 50}}, 1.0f, 48.0f);
  EXPECT_EQ(top.area.min, glm::vec2(0, 50));
  EXPECT_EQ(top.area.size, glm::vec2(1280, 670));
  // The banner leaves 670 of the 720 rows. Height is then the tighter fit, 670 / 1080 = 0.620
  // against 1280 / 1920 = 0.667, so the scale follows the area left over and not the window.
  EXPECT_FLOAT_EQ(top.scale, 670.0f / 1080.0f);
  const UiGeometry bottom = GameUiGeometry(window, ScreenRect{{0, 670}, {1280, 50}}, 1.0f, 48.0f);
  EXPECT_EQ(bottom.area.min, glm::vec2(0, 0));
  EXPECT_EQ(bottom.area.size, glm::vec2(1280, 670));
  const UiGeometry none = GameUiGeometry(window, std::nullopt, 1.0f, 48.0f);
  EXPECT_EQ(none.area.size, window);
}

struct ScaleCase {
  // Becomes the end of the test's name, so it must be unique among the cases and made of
  // characters GoogleTest accepts there.
  const char* name;
  glm::vec2 window;
  float user;
  float minButton;
  float expected;
};

class UiScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// A standard button is 90 layout units high. At 1920x1080 a setting of 0.5 would make it 45
// pixels, so the scale stops at 48 / 90. At 640x360 the window's own scale of 1/3 already gives 30
// pixels: a smaller setting is ignored, yet the scale is not raised to the thumb's size either,
// and 1.5 still enlarges it to 0.5.
TEST_P(UiScaleTest, ThePlayersScaleStopsWhereAStandardButtonWouldFallBelowAThumb) {
  const ScaleCase& c = GetParam();
  EXPECT_FLOAT_EQ(GameUiGeometry(c.window, std::nullopt, c.user, c.minButton).scale, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiScaleTest,
    ::testing::Values(ScaleCase{"LargeScreenShrinks", {1920, 1080}, 0.75f, 48.0f, 0.75f},
                      ScaleCase{"ShrinksOnlyToAThumb", {1920, 1080}, 0.5f, 48.0f, 48.0f / 90.0f},
                      ScaleCase{"SmallScreenDoesNotShrink", {640, 360}, 0.75f, 48.0f, 1.0f / 3.0f},
                      ScaleCase{"SmallScreenGrows", {640, 360}, 1.5f, 48.0f, 0.5f},
                      ScaleCase{"DenseScreenDoesNotShrink", {2400, 1080}, 0.75f, 125.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The UI knows images by the look their sprite declares, never by the sprite's name.
TEST(UiElements, ImagesStopPressesByTheirDeclaredLookNotTheirName) {
  // Declared before the world, and so destroyed after it, because the world is given only a
  // pointer and looks sprites up through it later.
  AssetCatalogue assets;
  // The names are crossed on purpose: menu_card declares the look "panel", and the sprite named
  // panel declares "flat". Code that went by the name would get both expectations wrong.
  assets.sprites["menu_card"] = SpriteLook{"", "panel", glm::vec3(0.2f, 0.3f, 0.5f), {}};
  assets.sprites["panel"] = SpriteLook{"", "flat", glm::vec3(0.0f), {}};
  World world;
  world.SetAssets(&assets);
  world.Build([&](World& w) {
    for (const char* name : {"menu_card", "panel"}) {
      Object& image = w.Create(name);
      image.Add<RectLayout>().size = {200, 200};
      image.Add<Image>().sprite = name;
    }
  });
  const std::vector<UiElement> elements = CollectUiElements(world, {1920, 1080}, 1.0f, 48.0f);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_TRUE(elements[0].takesPointer) << "declared a panel";
  EXPECT_FALSE(elements[1].takesPointer) << "named panel, declared a flat cover";
  const ScreenSprite card = ScreenSpriteOf(world, "menu_card");
  EXPECT_EQ(card.look, "panel");
  EXPECT_EQ(card.color, glm::vec3(0.2f, 0.3f, 0.5f));
  EXPECT_EQ(ScreenSpriteOf(world, "undeclared").look, "") << "drawn as a plate";
}

// Checks one direction only: a look that declarations may use but nothing draws fails here, while
// an extra drawn look does not.
TEST(UiSprites, EveryScreenLookTheDeclarationsMayUseIsDrawn) {
  const auto drawn = DrawnScreenLooks();
  for (std::string_view look : art::ScreenLooks())
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), look), drawn.end()) << look;
}

}  // namespace
}  // namespace ih::desktop
