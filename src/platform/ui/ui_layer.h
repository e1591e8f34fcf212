#pragma once
// The stack the screen is drawn in. Each root canvas carries a UiLayer; layers are drawn, and
// take the pointer, from the lowest order to the highest, so what lies on top is what a press
// reaches. A ModalPanel holds the player's attention while it is shown: nothing on a lower
// layer takes input, and layers that step aside for it (the stick and the context buttons) are
// hidden until it closes.
//
// This is the screen's one ordering: a canvas lies over another by its layer's order, never by
// its layout or its file. The game's layers, lowest first (scene data gives the numbers;
// docs/scene-data.md lists them):
//   100 HUD  200 controls (stick, context buttons)  290 the protein shop  300 panels  400 naming  500 pause
//   600 settings (opened from the pause panel too)  800 notices  900 loading overlay;
// the ads are drawn over all of them.

#include <optional>
#include <vector>

#include "platform/core/object.h"

namespace ih {

class UiLayer : public ComponentOf<UiLayer> {
 public:
  static constexpr const char* kTypeName = "UiLayer";
  int order = 0;
  // Hidden while a modal panel is open on a higher layer, and shown again when none is. The
  // stack owns this object's own active flag.
  bool hideUnderModal = false;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
};

class ModalPanel : public ComponentOf<ModalPanel> {
 public:
  static constexpr const char* kTypeName = "ModalPanel";
  // The rest of the screen dims while it is open, to show it is out of reach; a panel whose
  // point is what lies behind it (the naming, in front of the sign) keeps the view clear.
  bool backdrop = true;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The world's stack of layers and open modal panels.
class UiStack {
 public:
  // The order of the layer an object is drawn on: that of its nearest UiLayer, itself included;
  // 0 for an object with none.
  static int LayerOrder(const Object& object);

  // The open modal panel on the highest layer (the latest opened on a tie); null when none.
  const Object* TopModal() const;
  std::optional<int> TopModalOrder() const;
  // Whether a widget on this object takes input now: no open modal panel lies on a higher layer.
  bool TakesInput(const Object& object) const;

  // Kept by the components above.
  void Opened(ModalPanel& panel);
  void Closed(ModalPanel& panel);
  void AddLayer(UiLayer& layer);

 private:
  void ShowOrHideYieldingLayers();

  std::vector<Ref<ModalPanel>> open_;  // in the order they opened
  std::vector<Ref<UiLayer>> layers_;
};

}  // namespace ih
