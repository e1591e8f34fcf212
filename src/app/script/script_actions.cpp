// Index: finding things; goto; call; press, keys and type; cash and settings; dump.
// The commands that act on the scene the way a player, or the game itself, would.
#include <memory>

#include "app/script/dump_visitor.h"
#include "app/script/script_runner.h"
#include "core/game_manager.h"
#include "core/wallet.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/input/action_buttons.h"
#include "platform/input/first_person_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_layer.h"
#include "scenes/game_scenes.h"

namespace ih {

namespace {

// ---- Finding things --------------------------------------------------------------------------

std::string NoObject(const std::string& name) {
  return "no object named \"" + name + "\" in the scene";
}

// The first-person player: the game manager's, or in a scene without one, the object of that name.
Object* FindPlayer(World& world) {
  if (GameManager::GM && GameManager::GM->FPSPlayer) return GameManager::GM->FPSPlayer.Get();
  return world.Find("FPSPlayer");
}

// Why a player could not use a widget on this object now, or empty when it could.
std::string WhyUnusable(const Object& object, const Component& widget) {
  if (!object.ActiveInScene()) return "\"" + object.name + "\" is hidden";
  if (!widget.Enabled())
    return "the " + std::string(widget.TypeName()) + " on \"" + object.name + "\" is switched off";
  const UiStack& stack = object.GetWorld().Ui();
  if (!stack.TakesInput(object))
    return "\"" + object.name + "\" lies under the open panel \"" + stack.TopModal()->name + "\"";
  return {};
}

}  // namespace

// ---- Goto ------------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Goto(const std::string& name) {
  World& world = session_.GetWorld();
  Object* target = world.Find(name);
  if (!target) return CommandOutcome::Failed(NoObject(name));
  Object* player = FindPlayer(world);
  if (!player) return CommandOutcome::Failed("no player in the scene (no game manager and no \"FPSPlayer\")");
  const glm::vec3 position = target->Position();
  // The controller's own teleport also clears what it keeps of the walk, so nothing drifts on.
  if (auto* controller = player->Get<FirstPersonController>()) {
    controller->Teleport(position);
  } else {
    player->SetPosition(position);
  }
  return CommandOutcome::Ok();
}

// ---- Call ------------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Call(const std::string& name, const std::string& operation, int index) {
  World& world = session_.GetWorld();
  Object* object = world.Find(name);
  if (!object) return CommandOutcome::Failed(NoObject(name));
  const OperationBinder* binder = GameButtonOperations().Find(operation);
  if (!binder) return CommandOutcome::Failed("no operation \"" + operation + "\" that a button could run");
  ClickAction action = (*binder)(*object, index);
  if (!action) return CommandOutcome::Failed("\"" + name + "\" cannot run \"" + operation + "\"");
  if (session_.Ads().IsShowing())
    return CommandOutcome::Failed("an ad covers the game; finish or skip it first");
  // Like a click: in the next frame's input step.
  world.QueueInput(std::move(action));
  return RunFrames(1, FrameInput{});
}

// ---- Press, keys and type --------------------------------------------------------------------

std::string WhyNotPressable(GameSession& session, const Object& object) {
  const Button* button = object.Get<Button>();
  if (!button) return "\"" + object.name + "\" has no button";
  if (session.Ads().IsShowing()) return "an ad covers the game; finish or skip it first";
  if (std::string why = WhyUnusable(object, *button); !why.empty()) return why;
  if (!button->interactable) return "the button on \"" + object.name + "\" is not interactable";
  return {};
}

CommandOutcome ScriptRunner::Press(const std::string& name) {
  World& world = session_.GetWorld();
  Object* object = world.Find(name);
  if (!object) return CommandOutcome::Failed(NoObject(name));
  if (std::string why = WhyNotPressable(session_, *object); !why.empty()) return CommandOutcome::Failed(why);
  Button* button = object->Get<Button>();

  // The click goes through the frame's input step, exactly where a player's click lands.
  auto clicked = std::make_shared<bool>(false);
  world.QueueInput([target = Ref<Button>(button), clicked] {
    if (target) *clicked = target->Click();
  });
  CommandOutcome outcome = RunFrames(1, FrameInput{});
  if (outcome.ok() && !*clicked)
    return CommandOutcome::Failed("the click on \"" + name +
                                  "\" did nothing: the button was gone or switched off");
  return outcome;
}

// A key press as the front end takes it: each action the input map binds the key to presses the
// button the scene gives that action, in the frame's input step. A key that presses nothing is
// what a player may do too, so it is no failure; the expectations after it say what happened.
CommandOutcome ScriptRunner::Key(const std::string& key) {
  World& world = session_.GetWorld();
  if (session_.Ads().IsShowing())
    return CommandOutcome::Failed("an ad covers the game; finish or skip it first");
  if (const AssetCatalogue* assets = world.Assets())
    for (const std::string& action : assets->ActionsOfKey(key)) PressAction(world, action);
  return RunFrames(1, FrameInput{});
}

CommandOutcome ScriptRunner::Type(const std::string& name, const std::string& text) {
  Object* object = session_.GetWorld().Find(name);
  if (!object) return CommandOutcome::Failed(NoObject(name));
  InputField* field = object->Get<InputField>();
  if (!field) return CommandOutcome::Failed("\"" + name + "\" has no input field");
  if (std::string why = WhyUnusable(*object, *field); !why.empty()) return CommandOutcome::Failed(why);
  field->SetText(text);
  return CommandOutcome::Ok();
}

// ---- Cash and settings -----------------------------------------------------------------------

CommandOutcome ScriptRunner::Cash(int cash) {
  GameManager* manager = GameManager::GM.Get();
  if (!manager) return CommandOutcome::Failed("no game manager in the scene (cash is set in \"GamePlay\")");
  wallet::Set(*manager, cash);
  return CommandOutcome::Ok();
}

CommandOutcome ScriptRunner::Set(const std::string& key, const SettingValue& value) {
  SettingsStore& store = session_.Settings();
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          store.SetInt(key, v);
        } else if constexpr (std::is_same_v<T, float>) {
          store.SetFloat(key, v);
        } else {
          store.SetString(key, v);
        }
      },
      value);
  return CommandOutcome::Ok();
}

// ---- Dump ------------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Dump(const std::string& name) {
  Object* object = session_.GetWorld().Find(name);
  if (!object) return CommandOutcome::Failed(NoObject(name));
  DumpObject(*object, out_);
  out_.flush();
  return CommandOutcome::Ok();
}

}  // namespace ih
