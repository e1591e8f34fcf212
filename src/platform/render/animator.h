#pragma once
// Plays one of its named states (a figure's standing and walking, say). The states come from
// scene data; before anything is played the animator is in its default state, which is
// `defaultState` when set and otherwise the first listed state.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace ih {

class Animator : public ComponentOf<Animator> {
 public:
  static constexpr const char* kTypeName = "Animator";
  std::vector<std::string> states;
  std::string defaultState;

  // Switches to the named state and returns true. A name the animator does not have is logged
  // and changes nothing, so a misspelt state in the data shows up instead of freezing a figure.
  bool Play(std::string_view stateName);
  const std::string& CurrentState() const;
  bool HasState(std::string_view stateName) const;
  int PlayCount() const { return run_.playCount; }

  // A spawned copy starts in its default state, whatever the original is playing.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Animator>(*this);
    copy->run_ = {};
    return copy;
  }

  void Fields(FieldVisitor& v) override {
    v.Visit("states", states);
    v.Rule(rules::NotEmpty());
    v.Visit("defaultState", defaultState);
  }

 private:
  const std::string& DefaultState() const;

  struct Run {
    std::string current;  // empty until the first Play: the default state applies
    int playCount = 0;
  };
  Run run_;
};

}  // namespace ih
