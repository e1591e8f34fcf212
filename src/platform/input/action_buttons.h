#pragma once
// A named input action and the buttons it presses. The input map (assets/input.json) binds
// keys to actions; the scene says, with this component, which button an action presses: the
// first one in `buttons` that can be clicked when the action comes, so the pause action can
// list the pause panel's way out before the pause button that stays on screen under it. A
// front end (or a script) turns a key into the action; the game decides what the click means.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

class ActionButtons : public ComponentOf<ActionButtons> {
 public:
  static constexpr const char* kTypeName = "ActionButtons";
  std::string action;
  std::vector<Ref<Button>> buttons;

  // The first button that can be clicked now, or null.
  Button* Target() const;

  void Fields(FieldVisitor& v) override {
    v.Visit("action", action);
    v.Names(AssetKind::Action);
    v.Visit("buttons", buttons);
    v.Rule(rules::NotEmpty());
  }
};

// Queues, for the next frame's input step, a click on the target of the first enabled
// ActionButtons for `action` shown in the scene; returns whether a click was queued.
bool PressAction(World& world, std::string_view action);

}  // namespace ih
