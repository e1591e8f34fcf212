#pragma once
// Three small components that scenes may carry; no other component calls them and none takes
// part in the game's rules.
//   CarFuelTank         makes one object reachable as a single instance
//   NewBehaviourScript  logs its number without the fraction
//   testing             a developer's aid: holding E, Q, R or T writes test keys of the store,
//                       which the next start reads back into four lists

#include <vector>

#include "platform/core/object.h"

namespace ih {

class CarFuelTank : public ComponentOf<CarFuelTank> {
 public:
  static constexpr const char* kTypeName = "CarFuelTank";
  static Ref<CarFuelTank> carFuelTank;
  Ref<Object> carOilTank;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override { carFuelTank = this; }
};

// `value` without its fraction. Beyond the range of a 32-bit integer it gives the nearest end
// of the range and NaN gives 0, where a plain conversion would be undefined.
int TruncateTowardZero(float value);

class NewBehaviourScript : public ComponentOf<NewBehaviourScript> {
 public:
  static constexpr const char* kTypeName = "NewBehaviourScript";
  float n1 = 3.5f;
  int n2 = 0;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
};

class testing : public ComponentOf<testing> {
 public:
  static constexpr const char* kTypeName = "testing";
  static constexpr int kLists = 4;
  static constexpr int kKeysWritten = 5;
  std::vector<int> n;
  std::vector<int> n1;
  std::vector<int> n2;
  std::vector<int> n3;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnInput(const FrameInput& input) override;

 private:
  std::vector<int>& List(int index);
};

}  // namespace ih
