#pragma once
// Lays out its shown children one after another instead of at their own anchors: up from the
// bottom of its own rectangle, in columns from its right edge leftward, each child at its own
// size with `spacing` reference pixels between them. Whichever of them the game shows then sit
// together, with no overlaps. The context buttons use it, since any few of them can be up at once.
//
// With `keepPlaces` a shown child keeps the place it took for as long as it stays shown: when
// another goes, nothing slides into its place under the player's thumb, so a press meant for
// one button never lands on another. A child that appears takes the lowest free place.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace ih {

class StackLayout : public ComponentOf<StackLayout> {
 public:
  static constexpr const char* kTypeName = "StackLayout";
  float spacing = 16.0f;
  bool keepPlaces = false;

  void Fields(FieldVisitor& v) override {
    v.Visit("spacing", spacing);
    v.Visit("keepPlaces", keepPlaces);
  }

  // The place of a child of this stack's object among the places its shown children hold,
  // counted from 0 at the bottom of the first column (with keepPlaces). Places held by children
  // no longer shown are freed first.
  int PlaceOf(const Object& child) const;

 private:
  // Laying out reads the scene and changes nothing in it; only this memory of who stands where.
  mutable std::vector<Ref<const Object>> places_;
};

}  // namespace ih
