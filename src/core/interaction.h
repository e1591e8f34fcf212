#pragma once
// What the player's proximity sensor offers at an object. Each subsystem declares the offers at
// its own objects, in its own *_interactions.cpp: the tag (and, for objects tagged "Trigger", the
// Identifier name) it answers for, which of those objects it means, and what happens while the
// player stands there and when the player walks away. The sensor (play/trigger.cpp) keeps only
// the order in which the offers are tried (the first that matches acts), the highlights, and
// the choice of the nearest when several things of one kind are in reach.
//
// An offer writes only targets its own subsystem owns, or asks their owner to (the game
// manager's targets through its own operations).

#include <span>
#include <string_view>

namespace ih {

class GameManager;
class Object;

// What an offer may ask of the sensor.
class SensorView {
 public:
  // Lights the object's highlight, or puts it out; what is lit goes out with the sensor.
  virtual void Light(Object& object, bool on) = 0;
  // The same for a wall's outline.
  virtual void Outline(Object& object, bool on) = 0;
  // Whether `current` stays the target over `candidate`: still in reach and nearer.
  virtual bool KeepsTarget(const Object* current, const Object& candidate) const = 0;

 protected:
  SensorView() = default;
  SensorView(const SensorView&) = default;
  SensorView& operator=(const SensorView&) = default;
  ~SensorView() = default;
};

// The player next to `object`.
struct Reach {
  GameManager& gm;
  Object& object;
  SensorView& sensor;
};

struct Interaction {
  std::string_view tag;
  // For objects tagged "Trigger": the Identifier's ObjectName. Empty for the other tags.
  std::string_view name;
  // Which of the tag's objects the offer is for; none: every one.
  bool (*kind)(const Object& object) = nullptr;
  // While the player stands there (every physics step), and when the player walks away.
  void (*stay)(const Reach& reach) = nullptr;
  void (*leave)(const Reach& reach) = nullptr;
};

using Interactions = std::span<const Interaction>;

}  // namespace ih
