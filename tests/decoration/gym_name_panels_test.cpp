#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoration/gym_name_scene.h"

namespace ih::test {
namespace {

using GymNamePanels = GymNameScene;

// Takes a string because a letter such as ç is more than one byte in UTF-8, which the repeating
// constructor of std::string cannot handle. Zero or fewer times gives an empty string.
std::string Repeat(const std::string& letter, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += letter;
  return repeated;
}

// ---- The sign at start -----------------------------------------------------------------------

TEST_F(GymNamePanels, TheSignShowsTheStoredNameAndLogoAtStart) {
  struct Case {
    const char* what;
    std::optional<std::string> storedName;
    std::optional<int> storedLogo;
    std::string shownName;
    int shownLogo;
    bool complaint;  // a line in the log says the stored value was not usable
  };
  const Case cases[] = {
      {"empty store", std::nullopt, std::nullopt, "", 0, false},
      {"name and logo", "Iron Den", 2, "Iron Den", 2, false},
      {"last logo", "Iron Den", 3, "Iron Den", 3, false},
      {"logo above the last", "Iron Den", 7, "Iron Den", 0, true},
      {"negative logo", "Iron Den", -1, "Iron Den", 0, true},
      {"name with control characters", "Iron\nDen\x07", 1, "IronDen", 1, true},
      {"name with a direction override", "Iron\u202EDen", 1, "IronDen", 1, true},
      {"name in Greek", "Γυμναστήριο", 1, "Γυμναστήριο", 1, false},
      {"name too long for the sign", std::string(40, 'W'), 1, std::string(24, 'W'), 1, true},
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    if (c.storedName) store.SetString("GymName", *c.storedName);
    if (c.storedLogo) store.SetInt("Logo", *c.storedLogo);
    Start();
    EXPECT_EQ(sign->text, c.shownName) << c.what;
    EXPECT_EQ(naming->counter, c.shownLogo) << c.what;
    EXPECT_EQ(logo->sprite, "logo" + std::to_string(c.shownLogo)) << c.what;
    EXPECT_EQ(LinesContaining("in the store").size(), c.complaint ? 1u : 0u) << c.what;
    // Showing is not saving: what the store holds stays there for the player to replace.
    if (c.storedLogo) {
      EXPECT_EQ(store.GetInt("Logo"), *c.storedLogo) << c.what;
    }
  }
}

TEST_F(GymNamePanels, ALogoStoredAsAnotherTypeReadsAsTheFirstLogo) {
  // 2 would be a valid logo, so if the text were converted to a number the counter would show 2
  // instead of 0.
  store.SetString("Logo", "2");
  Start();
  EXPECT_EQ(naming->counter, 0);
  EXPECT_EQ(logo->sprite, "logo0");
}

// ---- Confirming the name ---------------------------------------------------------------------

TEST_F(GymNamePanels, ConfirmingKeepsAPrintableNameThatFitsTheSign) {
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"Iron Den", "Iron Den"},
      {"", ""},  // an empty name is the player's choice
      {"Bad\x01\tName\x7F", "BadName"},
      {Repeat("A", 30), Repeat("A", 24)},
      {"Academia Força Total", "Academia Força Total"},
      {Repeat("ç", 30), Repeat("ç", 24)},  // 24 letters, not 24 bytes
      {"Gym\xC3", "Gym"},                  // a broken letter at the end
      // Marks that reverse, isolate or break the line, and spaces and joiners of no width.
      {"Iron\u202EneD", "IronneD"},
      {"Iron\u2028Den\u2029", "IronDen"},
      {"Ir\u200Bon\u200D \u2066Den\u2069\uFEFF", "Iron Den"},
      {"\u200FIron\u200E\u00ADDen\u061C", "IronDen"},
      {"Iron\xC2\x85"
       "Den",
       "IronDen"},  // a control character of the upper half
      {"Ηρακλής Γυμναστήριο", "Ηρακλής Γυμναστήριο"},
      {"Спортзал Сила", "Спортзал Сила"},
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    store.SetString("GymName", "Old Name");
    Start(/*speed=*/1000.0f);
    ASSERT_GT(FlyToSign(), 0);
    // A front end may write the field directly, so the confirmation cleans it again itself.
    field->text = c.typed;
    ASSERT_TRUE(update->Click());  // the start step wired the button
    EXPECT_EQ(sign->text, c.kept);
    EXPECT_EQ(store.GetString("GymName", "missing"), c.kept);
    EXPECT_EQ(field->text, c.kept);
    EXPECT_TRUE(logoButton->ActiveSelf());
    EXPECT_EQ(LinesStartingWith("Button click").size(), 1u);
  }
}

// ---- Panels ----------------------------------------------------------------------------------

TEST_F(GymNamePanels, TheLogoControlAppearsOnlyOnceANameIsConfirmed) {
  Start();
  ASSERT_GT(FlyToSign(), 0);
  EXPECT_TRUE(namePanel->ActiveSelf());
  EXPECT_FALSE(logoButton->ActiveSelf());
  naming->UpdateDisplayText();
  EXPECT_TRUE(logoButton->ActiveSelf());

  naming->LogoPanelActiveBtn();
  EXPECT_FALSE(namePanel->ActiveSelf());
  EXPECT_TRUE(logoPanel->ActiveSelf());

  // Back on the name panel the name has to be confirmed again before the logos open.
  naming->NamePanelActiveBtn();
  EXPECT_TRUE(namePanel->ActiveSelf());
  EXPECT_FALSE(logoPanel->ActiveSelf());
  EXPECT_FALSE(logoButton->ActiveSelf());
}

// ---- Stepping the logos ----------------------------------------------------------------------

TEST_F(GymNamePanels, LogoStepsSaveEachChangeAndOnlyEndPressesSwitchTheButtons) {
  struct Case {
    const char* what;
    std::optional<int> storedLogo;
    std::string presses;  // '+' next, '-' previous
    int logo;
    bool nextOn;
    bool previousOn;
    std::vector<std::string> logged;
  };
  // A button goes off on the press that cannot move, not on arrival: three nexts from 0 reach 3
  // with both still on, and the fourth switches next off. An ordinary step restores nothing, so
  // from 3 the presses "+-" end at 2 with next still off.
  const Case cases[] = {
      {"three nexts from the first",
       std::nullopt,
       "+++",
       3,
       true,
       true,
       {"counter = 1", "counter = 2", "counter = 3"}},
      {"a fourth next at the last",
       std::nullopt,
       "++++",
       3,
       false,
       true,
       {"counter = 1", "counter = 2", "counter = 3"}},
      {"previous at the first", std::nullopt, "-", 0, true, false, {}},
      {"stepping back from the end leaves next off", 3, "+-", 2, false, true, {"counter = 2"}},
      {"steps between the ends change no flag",
       1,
       "+-+",
       2,
       true,
       true,
       {"counter = 2", "counter = 1", "counter = 2"}},
      {"previous at the first after stepping down", 1, "--", 0, true, false, {"counter = 0"}},
      {"next after the end press at the first", std::nullopt, "-+", 1, true, false, {"counter = 1"}},
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    if (c.storedLogo) store.SetInt("Logo", *c.storedLogo);
    Start();
    // Calls the handlers directly, not through the buttons, so a switched-off button would not
    // stop a press.
    for (const char press : c.presses) {
      if (press == '+') {
        naming->upBtn();
      } else {
        naming->DownBtn();
      }
    }
    EXPECT_EQ(naming->counter, c.logo) << c.what;
    EXPECT_EQ(logo->sprite, "logo" + std::to_string(c.logo)) << c.what;
    EXPECT_EQ(right->interactable, c.nextOn) << c.what;
    EXPECT_EQ(left->interactable, c.previousOn) << c.what;
    // Compares the whole list, so the order and number of steps count, and an end press must add
    // no line.
    EXPECT_EQ(LinesStartingWith("counter = "), c.logged) << c.what;
    // Every step that changed the logo saved it; an end press alone saves nothing.
    if (c.logged.empty() && !c.storedLogo) {
      EXPECT_FALSE(store.HasKey("Logo")) << c.what;
    } else {
      // The fallback of -1 keeps a missing key from passing as logo 0.
      EXPECT_EQ(store.GetInt("Logo", -1), c.logo) << c.what;
    }
  }
}

// The test writes nothing to the store itself, so the name and logo can reach the second sign only
// through what the two handlers saved.
TEST_F(GymNamePanels, TheChosenLogoIsOnTheSignAfterARestart) {
  Start();
  naming->upBtn();
  naming->upBtn();
  field->SetText("Iron Den");
  naming->UpdateDisplayText();
  Start();
  EXPECT_EQ(sign->text, "Iron Den");
  EXPECT_EQ(logo->sprite, "logo2");
  EXPECT_EQ(naming->counter, 2);
}

}  // namespace
}  // namespace ih::test
