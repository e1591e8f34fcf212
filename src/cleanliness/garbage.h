#pragma once
// The component on every dirt item: starting garbage, window covers, footprints, shirts,
// random garbage and trash bags. Its flags choose how the player cleans it.

#include "platform/core/object.h"

namespace ih {

class Garbage final : public ComponentOf<Garbage> {
 public:
  static constexpr const char* kTypeName = "Garbage";
  // Kinds of items produced during play (trushType).
  static constexpr int kRandomGarbage = 0;
  static constexpr int kFootprint = 1;
  static constexpr int kShirt = 2;

  int Index = 0;            // place of a starting garbage item or window cover; names its key
  bool Window = false;      // cleaned by wiping
  bool IsTrushBag = false;  // a trash bag, carried out to the container
  bool IsRough = false;     // produced during play and never saved
  bool isDestroy = false;   // already recorded as cleaned
  int trushType = 0;        // kind of a rough item

  // Records the item as cleaned; the caller removes the item's object itself.
  void Destroy();

  void Fields(FieldVisitor& v) override;
};

}  // namespace ih
