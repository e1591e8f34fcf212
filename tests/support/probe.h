#pragma once
// A component that writes every hook it receives into a shared journal, so tests can compare
// the engine's order of events with the order it promises.

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/frame_input.h"

namespace ih::test {

using Journal = std::vector<std::string>;

class Probe : public ComponentOf<Probe> {
 public:
  static constexpr const char* kTypeName = "Probe";
  Journal* journal = nullptr;
  std::string label;
  std::function<void(Probe&)> onFrame;

  Probe() = default;
  Probe(Journal& j, std::string l) : journal(&j), label(std::move(l)) {}

 protected:
  void Note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame(*this);
  }
};

inline constexpr float kFrame = 1.0f / 60.0f;

inline void Frames(World& world, int count, float seconds = kFrame) {
  for (int i = 0; i < count; ++i) world.Step(FrameInput{}, seconds);
}

}  // namespace ih::test
