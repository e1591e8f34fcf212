#pragma once
// A button: an interactable flag and the operations a click runs, the one the scene binds and
// any a component adds at run time. A click on a hidden or non-interactable button does nothing,
// and neither does one on a button that an open modal panel on a higher layer lies over.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace ih {

using ClickAction = std::function<void()>;

class Button : public ComponentOf<Button> {
 public:
  static constexpr const char* kTypeName = "Button";
  bool interactable = true;
  // What the button says when it has no text of its own: a translation term, shown in the
  // current language like a LocalizedText's.
  std::string label;
  // What goes into the label's "{0}", "{1}" places (a price): given in the scene data, or put
  // there by the game.
  std::vector<std::string> labelValues;
  // A translation term: why the button cannot be pressed yet ("From level 2"), shown on it while
  // it is not interactable. Empty: a greyed button says nothing more.
  std::string lockedTerm;

  // `what` says what the click does, for `dump`; the scene's bindings give their call.
  void AddListener(ClickAction action, std::string what = "a listener added by the game") {
    listeners_.push_back(std::move(action));
    listenerNames_.push_back(std::move(what));
  }
  void RemoveAllListeners() {
    listeners_.clear();
    listenerNames_.clear();
  }
  const std::vector<std::string>& ListenerNames() const { return listenerNames_; }
  bool CanClick() const;
  // Shown, switched on and not under an open modal panel, whether interactable or not.
  bool TakesInput() const;
  // The text of lockedTerm in the current language while the button is not interactable, else
  // empty.
  std::string LockedReason() const;
  // The label in the current language.
  std::string ShownLabel() const;
  // Returns whether the click ran.
  bool Click();
  void Fields(FieldVisitor& v) override {
    v.Visit("interactable", interactable);
    v.Visit("label", label);
    v.Visit("labelValues", labelValues);
    v.Visit("lockedTerm", lockedTerm);
  }

 private:
  std::vector<ClickAction> listeners_;
  std::vector<std::string> listenerNames_;
};

}  // namespace ih
