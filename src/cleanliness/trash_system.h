#pragma once
// The dustbin's objects and the state of a throw, held by the cleanliness manager.

#include "platform/core/object.h"

namespace ih {

struct Trushsystem {
  // The scene fills these four.
  Ref<Object> trushBagPrefab;  // a dirt item with IsTrushBag set
  Ref<Object> TrushCap;        // shown while the bin is nearly full
  Ref<Object> DustBin;         // shown during a throw; carries the "Play" animation
  Ref<Object> TrushParent;     // holder at the bin into which a thrown item is moved
  // The proximity sensor sets the item to throw; it leaves it alone while a throw runs.
  Ref<Object> trushObject;
  bool IsTrushPick = false;

  void Fields(FieldVisitor& v) {
    v.Visit("trushBagPrefab", trushBagPrefab);
    v.Visit("TrushCap", TrushCap);
    v.Visit("DustBin", DustBin);
    v.Visit("TrushParent", TrushParent);
    v.Visit("trushObject", trushObject);
    v.Rule(rules::Optional("the item the player is offered to throw, set at run time"));
    v.Visit("IsTrushPick", IsTrushPick);
  }
};

}  // namespace ih
