#pragma once
// Lays out its shown children one after another instead of at their own anchors: up from the
// bottom of its own rectangle, in columns from its right edge leftward, each child at its own
// size with `spacing` reference pixels between them. Whichever of them the game shows then sit
// together, with no gaps and no overlaps, and a child that appears pushes the later ones along.
// The context buttons use it, since any few of them can be up at once.

#include "platform/core/object.h"

namespace ih {

class StackLayout : public ComponentOf<StackLayout> {
 public:
  static constexpr const char* kTypeName = "StackLayout";
  float spacing = 16.0f;

  void Fields(FieldVisitor& v) override { v.Visit("spacing", spacing); }
};

}  // namespace ih
