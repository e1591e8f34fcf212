// The settings panel's export and import of the saved game, in the shipped scenes: offered only
// where the platform can move the saved game as a file, and what came of it told in the
// player's language.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "menu/languagechange.h"
#include "menu/settings_panel.h"
#include "platform/i18n/localization.h"
#include "platform/input/frame_input.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"

namespace ih::test {
namespace {

// Scenes are entered and stepped at a fixed sixtieth of a second, so the frames a test sees do not
// depend on the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;

// A platform that moves the saved game as a file, as a browser does, answering as told.
class FakeTransfer : public SaveTransfer {
 public:
  // The answer ExportSave gives. A test flips it between presses to see both messages.
  bool exportWorks = true;
  // Counts failed exports too, because it goes up before the answer is given; a press that never
  // reaches the platform leaves it unchanged.
  int exports = 0;
  // The callback of an import still waiting for its file, empty when none is waiting.
  std::function<void(SaveImport)> pending;

  bool ExportSave() override {
    ++exports;
    return exportWorks;
  }
  // Returns without calling `done`, as a real file picker would, so a test can look at the panel
  // between the press and the answer. A second import before the answer would replace the first
  // one's callback.
  void ImportSave(std::function<void(SaveImport)> done) override { pending = std::move(done); }
  void Answer(SaveImport result) {
    // The callback is moved out and the member cleared before the call. A second Answer then does
    // nothing, and a callback that started another import would not have its new `pending` wiped.
    // The explicit nullptr is needed because a moved-from std::function has no specified content.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(result);
  }
};

class SavedGameButtons : public ::testing::Test {
 protected:
  // Brings a scene up with its settings panel open. With a transfer it goes on into the saved
  // game's dialog, where the export and import buttons can be pressed.
  void Open(const char* scene, bool canTransfer) {
    // Tests call Open repeatedly, so the previous session is destroyed before its successor is
    // built.
    session_.reset();
    auto store = std::make_unique<MemorySettingsStore>();
    // Both flags have to be written here, since the store is moved into the session a few lines
    // below.
    store->SetInt("FirstInstal", 1);
    store->SetInt("tutrialComplete", 1);
    SessionOptions options;
    options.assetsDir = DefaultAssetsDirectory();
    std::string error;
    session_ = GameSession::Create(std::move(store), options, error);
    ASSERT_TRUE(session_) << error;
    // Set before the scene is entered, so the panel already knows on its first frame whether the
    // saved game can be moved. A null pointer stands for a platform that cannot do it.
    World().App().SetSaveTransfer(canTransfer ? &transfer : nullptr);
    ASSERT_TRUE(session_->EnterScene(scene, kFrame, error)) << error;
    Find("SettingPanel").SetActive(true);
    session_->Step(FrameInput{}, kFrame);
    // Without a transfer the button to the dialog is itself hidden, so there is nothing further to
    // open.
    if (!canTransfer) return;
    // The two buttons live in the saved game's own dialog, opened from the settings.
    ASSERT_TRUE(Press("SavedGameBtn"));
    ASSERT_TRUE(Shown("SavedGamePanel"));
  }
  ih::World& World() { return session_->GetWorld(); }
  Object& Find(const char* name) {
    Object* object = World().Find(name);
    if (!object) ADD_FAILURE() << name << " is not in the scene";
    return *object;
  }
  bool Shown(const char* name) { return Find(name).ActiveInScene(); }
  // Returns whether the button took the click, then runs one frame so that the effects of the
  // click are in place when the test looks. A button covered by a message gives false.
  bool Press(const char* name) {
    const bool clicked = Find(name).Get<Button>()->Click();
    session_->Step(FrameInput{}, kFrame);
    return clicked;
  }
  // Empty when the message is hidden, so text left over from an earlier message is not taken for a
  // new one.
  std::string Message() {
    return Shown("SavedGameMessage") ? Find("SavedGameMessageText").Get<Text>()->Shown() : "";
  }
  void CloseMessage() {
    Press("SavedGameMessageCloseBtn");
    EXPECT_FALSE(Shown("SavedGameMessage"));
  }

  // Members are destroyed in reverse order of declaration, so this must stay declared above
  // `session_`.
  FakeTransfer transfer;  // outlives the session that holds it
  std::unique_ptr<GameSession> session_;
};

TEST_F(SavedGameButtons, StayHiddenWhereTheSavedGameIsAFileThePlayerCanCopy) {
  for (const char* scene : {"MainMenu", "GamePlay"}) {
    SCOPED_TRACE(scene);
    Open(scene, false);
    EXPECT_TRUE(Shown("SettingCloseBtn"));
    EXPECT_FALSE(Shown("SavedGameBtn"));
    EXPECT_FALSE(Shown("ExportSaveBtn"));
    EXPECT_FALSE(Shown("ImportSaveBtn"));
  }
}

TEST_F(SavedGameButtons, ExportSaysWhetherTheFileWasHandedOver) {
  for (const char* scene : {"MainMenu", "GamePlay"}) {
    SCOPED_TRACE(scene);
    Open(scene, true);
    ASSERT_TRUE(Shown("ExportSaveBtn"));
    ASSERT_TRUE(Shown("ImportSaveBtn"));
    ASSERT_TRUE(Press("ExportSaveBtn"));
    // The message is compared whole, so a change to the shipped wording has to be made here too.
    EXPECT_EQ(Message(), "Saved game exported. Keep the file: importing it brings this game back.");
    // The message lies over the settings, which take no press until it is closed.
    EXPECT_FALSE(Press("ExportSaveBtn"));
    CloseMessage();
    transfer.exportWorks = false;
    Press("ExportSaveBtn");
    EXPECT_EQ(Message(), "The saved game could not be exported.");
    CloseMessage();
    // Open does not reset the fake, so the second scene would otherwise start with a failing
    // export.
    transfer.exportWorks = true;
  }
  // Two scenes with one successful and one failed export each make 4. The two presses made under
  // the open message must not add to it.
  EXPECT_EQ(transfer.exports, 4);
}

TEST_F(SavedGameButtons, ImportTellsWhatCameOfTheChosenFileInThePlayersLanguage) {
  struct Case {
    SaveImport result;
    const char* english;
    const char* portuguese;
  };
  const Case cases[] = {
      {SaveImport::Imported, "Saved game imported. The game starts again on it…",
       "Jogo salvo importado. O jogo recomeça com ele…"},
      {SaveImport::NotASave, "This file is not an Iron Hall saved game. Your current game is kept.",
       "Este arquivo não é um jogo salvo do Iron Hall. O seu jogo atual foi mantido."},
      {SaveImport::Damaged, "This saved game is damaged and cannot be played. Your current game is kept.",
       "Este jogo salvo está danificado e não pode ser jogado. O seu jogo atual foi mantido."},
      {SaveImport::Unreadable, "The file could not be read. Your current game is kept.",
       "Não foi possível ler o arquivo. O seu jogo atual foi mantido."},
      // The player closed the file picker: there is nothing to tell.
      {SaveImport::Cancelled, "", ""},
  };
  for (const std::string_view language : {Languagechange::kEnglish, Languagechange::kPortuguese}) {
    Open("MainMenu", true);
    // The language is changed after the panel has opened, so the message must follow the language
    // current when it is told. All five results then run in the same session.
    ASSERT_TRUE(World().GetLocalization()->SetCurrentLanguage(language));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + ", " + SettingsPanel::ImportTerm(c.result));
      const bool english = language == Languagechange::kEnglish;
      ASSERT_TRUE(Press("ImportSaveBtn"));
      EXPECT_EQ(Message(), "") << "nothing is said while the player chooses";
      transfer.Answer(c.result);
      session_->Step(FrameInput{}, kFrame);
      EXPECT_EQ(Message(), english ? c.english : c.portuguese);
      // An open message would block the next case's press on the import button. After Cancelled
      // there is none to close.
      if (!Message().empty()) CloseMessage();
    }
  }
}

// The callback made by the main menu's panel is still held by the fake when GamePlay replaces that
// scene. Calling it then must neither reach into the panel that is gone nor open the message of
// the new scene.
TEST_F(SavedGameButtons, AnAnswerAfterTheSceneIsGoneFindsNoOne) {
  Open("MainMenu", true);
  ASSERT_TRUE(Press("ImportSaveBtn"));
  std::string error;
  ASSERT_TRUE(session_->EnterScene("GamePlay", kFrame, error)) << error;
  transfer.Answer(SaveImport::NotASave);
  session_->Step(FrameInput{}, kFrame);
  EXPECT_FALSE(Shown("SavedGameMessage"));
}

}  // namespace
}  // namespace ih::test
