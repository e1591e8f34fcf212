/*
 * Decides which canvases are visible and which widgets take input while modal panels are open.
 * Layers enter the world's stack on creation, and panels enter and leave it as they are enabled
 * and disabled. Each such change recomputes the order of the top panel and shows or hides the
 * layers marked to yield. Input is not stored: TakesInput works it out again at each call.
 */
#include "platform/ui/ui_layer.h"

#include <algorithm>

#include "platform/core/world.h"

namespace ih {

// ---- The components --------------------------------------------------------------------------

void UiLayer::Fields(FieldVisitor& v) {
  v.Visit("order", order);
  v.Visit("hideUnderModal", hideUnderModal);
}

void UiLayer::OnCreate() {
  GetWorld().Ui().AddLayer(*this);
}

void ModalPanel::Fields(FieldVisitor& v) {
  v.Visit("backdrop", backdrop);
}

void ModalPanel::OnEnable() {
  GetWorld().Ui().Opened(*this);
}

void ModalPanel::OnDisable() {
  GetWorld().Ui().Closed(*this);
}

// ---- The stack -------------------------------------------------------------------------------

int UiStack::LayerOrder(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent())
    if (const auto* layer = o->Get<UiLayer>()) return layer->order;
  return 0;
}

const Object* UiStack::TopModal() const {
  const Object* top = nullptr;
  int topOrder = 0;
  for (const Ref<ModalPanel>& panel : open_) {
    const ModalPanel* open = panel.Get();
    if (!open || open->GetObject().IsDestroyed()) continue;
    const int order = LayerOrder(open->GetObject());
    // The >= lets the later panel win a tie: of panels on orders 300, 500 and 500, the third is on
    // top.
    if (!top || order >= topOrder) {
      top = &open->GetObject();
      topOrder = order;
    }
  }
  return top;
}

std::optional<int> UiStack::TopModalOrder() const {
  const Object* top = TopModal();
  if (!top) return std::nullopt;
  return LayerOrder(*top);
}

bool UiStack::TakesInput(const Object& object) const {
  const std::optional<int> top = TopModalOrder();
  return !top || LayerOrder(object) >= *top;
}

void UiStack::Opened(ModalPanel& panel) {
  // Dropping an earlier entry first keeps one entry per panel and moves a reopened one to the end,
  // where it wins ties.
  Closed(panel);
  open_.emplace_back(&panel);
  ShowOrHideYieldingLayers();
}

void UiStack::Closed(ModalPanel& panel) {
  std::erase_if(open_, [&panel](const Ref<ModalPanel>& open) { return !open || open.Get() == &panel; });
  ShowOrHideYieldingLayers();
}

void UiStack::AddLayer(UiLayer& layer) {
  std::erase_if(layers_, [](const Ref<UiLayer>& kept) { return !kept; });
  layers_.emplace_back(&layer);
  ShowOrHideYieldingLayers();
}

void UiStack::ShowOrHideYieldingLayers() {
  const std::optional<int> top = TopModalOrder();
  // Showing a layer may open a panel on it, which comes back here; work over a copy.
  const std::vector<Ref<UiLayer>> layers = layers_;
  for (const Ref<UiLayer>& kept : layers) {
    UiLayer* layer = kept.Get();
    if (!layer || !layer->hideUnderModal || layer->GetObject().IsDestroyed()) continue;
    // With the top panel on 300, a yielding layer on 200 is hidden while one on 300 stays.
    const bool shown = !top || layer->order >= *top;
    if (layer->GetObject().ActiveSelf() != shown) layer->GetObject().SetActive(shown);
  }
}

}  // namespace ih
