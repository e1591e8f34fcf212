#pragma once
// A paintable wall. It wears the colour saved under its own wallindex, a tenth of a second after
// the scene starts (the unpainted colour when none is saved), and saves every colour it is given.

#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace ih {

class WallcolorChange : public ComponentOf<WallcolorChange> {
 public:
  static constexpr const char* kTypeName = "WallcolorChange";
  static constexpr float kRestoreDelay = 0.1f;

  Ref<MeshRenderer> changeMaterial;
  int wallindex = 0;

  void getvaluePrefab();
  void changMaterial(int index);

  void Fields(FieldVisitor& v) override {
    v.Visit("changeMaterial", changeMaterial);
    v.Rule(rules::Optional("taken from the wall's own object at start"));
    v.Visit("wallindex", wallindex);
    v.Rule(rules::AtLeast(0.0f));
  }

 protected:
  void OnStart() override;

 private:
  void Wear(int index);
};

}  // namespace ih
