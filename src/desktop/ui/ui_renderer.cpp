#include "desktop/ui/ui_renderer.h"

#include <iostream>

#include <algorithm>
#include <string>
#include <string_view>

#include "desktop/ui/ui_ads.h"
#include "desktop/ui/ui_button_look.h"
#include "desktop/ui/ui_marker.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_sprites.h"
#include "desktop/ui/ui_text.h"
#include "desktop/ui/ui_text_field.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/ui/auto_hide.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"

namespace ih::desktop {

namespace {

constexpr const char* kCanvasName = "##IronHallUi";
constexpr std::string_view kFadeLook = "flat";
constexpr ImU32 kTextEdge = IM_COL32(0, 0, 0, 140);
constexpr const char* kUndrawableTerm = "Name letters cannot be drawn";
// A button label's size in reference pixels, and the least it shrinks to on a small window.
constexpr float kPlainLabelPixels = 46.0f;
constexpr float kMinLabelDips = 18.0f;
// Under an open modal panel the rest of the screen dims, so the player sees what takes input:
// towards this colour, this far.
constexpr glm::vec3 kModalBackdrop(8.0f / 255.0f, 10.0f / 255.0f, 14.0f / 255.0f);
constexpr float kModalDimming = 150.0f / 255.0f;

// Dims what the canvas holds so far as a backdrop over it would, without a full-screen blended
// layer: each vertex's colour goes towards the backdrop's. Exact for flat shapes and text;
// a picture's own colours are scaled alike, which differs from a layer over it by at most the
// backdrop's own few levels of brightness.
void DimDrawnSoFar(ImDrawList& draw) {
  for (int i = 0; i < draw.VtxBuffer.Size; ++i) {
    ImU32& color = draw.VtxBuffer[i].col;
    const auto channel = [&](int shift, float backdrop) {
      const float value = float((color >> shift) & 0xFFu) / 255.0f;
      const float dimmed = value + (backdrop - value) * kModalDimming;
      return ImU32(dimmed * 255.0f + 0.5f) << shift;
    };
    color = (color & IM_COL32_A_MASK) | channel(IM_COL32_R_SHIFT, kModalBackdrop.x) |
            channel(IM_COL32_G_SHIFT, kModalBackdrop.y) | channel(IM_COL32_B_SHIFT, kModalBackdrop.z);
  }
}
// The reason on a greyed button, as a share of its label's size.
constexpr float kReasonShare = 0.55f;

// One full-screen, borderless, see-through window holds everything, drawn in the tree's order.
void BeginCanvas(glm::vec2 window) {
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(paint::ToIm(window));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
      ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::Begin(kCanvasName, nullptr, kFlags);
  ImGui::PopStyleVar(3);
}

// ImGui takes a press on a window's empty space as the start of moving it and marks an item
// active, which would read as a button being pressed. A backdrop over the whole canvas, submitted
// last so that any real widget under the pointer wins, takes such presses instead; it answers
// only to the right button, which the UI never receives, so it never becomes active itself.
void ClaimTheRest(glm::vec2 window) {
  if (window.x <= 0.0f || window.y <= 0.0f) return;
  ImGui::SetCursorScreenPos(ImVec2(0.0f, 0.0f));
  ImGui::InvisibleButton("##backdrop", paint::ToIm(window), ImGuiButtonFlags_MouseButtonRight);
}

// What a button says: a Text on its own object, else a Text child without a place of its own
// (a child with a layout is drawn at its place by the tree walk), else the button's label.
struct ButtonWords {
  std::string text;
  const Text* style = nullptr;
};

ButtonWords WordsOf(const Button& button) {
  const Object& object = button.GetObject();
  if (const Text* own = EnabledWidget<Text>(object)) return {own->Shown(), own};
  for (const Object* child : object.Children()) {
    if (!child->ActiveInScene()) continue;
    const Text* text = EnabledWidget<Text>(*child);
    if (!text) continue;
    if (EnabledWidget<RectLayout>(*child)) return {};
    return {text->Shown(), text};
  }
  return {button.ShownLabel(), nullptr};
}

// A button under a modal panel keeps its look: the backdrop over it says it is out of reach.
ButtonState StateOf(const Button& button, bool hovered, bool held) {
  if (!button.interactable) return ButtonState::Disabled;
  if (held) return ButtonState::Pressed;
  return hovered ? ButtonState::Hovered : ButtonState::Idle;
}

}  // namespace

void UiRenderer::Init(float density) {
  density_ = density > 0.0f ? density : 1.0f;
  fonts_.Load(*ImGui::GetIO().Fonts);
  // The game plays on; the terminal says why its letters look crude.
  if (!fonts_.Missing().empty()) std::cerr << "ironhall: " << fonts_.Missing() << std::endl;
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = 8.0f * density_;
  style.GrabRounding = 8.0f * density_;
  style.Colors[ImGuiCol_NavHighlight] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
}

float UiRenderer::MinButtonPixels(glm::vec2 window) const {
  return desktop::MinButtonPixels(window, density_);
}

float UiRenderer::MinButtonPixels(const SimulatedAdNetwork& ads, glm::vec2 window) const {
  return desktop::MinButtonPixels(UiArea(window, BannerRect(ads.Banner(), window, density_)).size, density_);
}

UiGeometry UiRenderer::Geometry(const World& world, const SimulatedAdNetwork& ads, glm::vec2 window) const {
  return GameUiGeometry(window, BannerRect(ads.Banner(), window, density_), world.App().UiScale(),
                        MinButtonPixels(ads, window));
}

void UiRenderer::Draw(World& world, SimulatedAdNetwork& ads, glm::vec2 window) {
  // The ads are the network's own screens, drawn at the window's scale, not the player's.
  const float adScale = UiScale(window);
  const UiGeometry geometry = Geometry(world, ads, window);
  // A label never smaller than a thumb's button affords, held to the same share of the height.
  const float minButton = MinButtonPixels(ads, window);
  labelFloor_ = std::min(kMinLabelDips * density_, minButton * kMinLabelDips / kMinButtonDips);
  SetTextFloor(MinTextPixels(geometry.area.size, density_));
  const std::vector<UiElement> elements = CollectUiElements(world, geometry, minButton);
  const glm::vec2 pointer = paint::FromIm(ImGui::GetIO().MousePos);
  // An ad lies over the whole UI, so while one shows nothing below it takes the pointer.
  if (ads.IsShowing()) editing_.Reset();
  const UiElement* top = PointOnAds(ads, pointer, window) ? nullptr : TopMostAt(elements, pointer);

  BeginCanvas(window);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  DrawGoalMarkers(draw, world, window, geometry.scale, ImGui::GetTime());
  fades_.BeginFrame(world.GetTime().ScaledTime());
  const std::optional<int> modal = world.Ui().TopModalOrder();
  const Object* topPanel = world.Ui().TopModal();
  const ModalPanel* panel = topPanel ? topPanel->Get<ModalPanel>() : nullptr;
  bool backdropDrawn = !panel || !panel->backdrop;
  for (const UiElement& element : elements) {
    if (modal && !backdropDrawn && element.layer >= *modal) {
      DimDrawnSoFar(draw);
      backdropDrawn = true;
    }
    DrawElement(world, element, &element == top);
  }
  fades_.EndFrame();
  const AdDrawContext adContext{
      &fonts_, window, adScale, density_, MinButtonPixels(window), world.GetLocalization()};
  DrawBanner(draw, ads.Banner(), adContext);
  if (ads.IsShowing()) DrawAdScreen(draw, ads, adContext);
  ClaimTheRest(window);
  ImGui::End();
}

glm::vec4 UiRenderer::SceneDim(const World& world) {
  const Object* topPanel = world.Ui().TopModal();
  const ModalPanel* panel = topPanel ? topPanel->Get<ModalPanel>() : nullptr;
  return panel && panel->backdrop ? glm::vec4(kModalBackdrop, kModalDimming) : glm::vec4(0.0f);
}

bool UiRenderer::Covers(World& world, SimulatedAdNetwork& ads, glm::vec2 point, glm::vec2 window) const {
  if (PointOnAds(ads, point, window)) return true;
  // An open modal panel's backdrop takes every press, so the view does not turn behind it.
  if (world.Ui().TopModal()) return true;
  const std::vector<UiElement> elements =
      CollectUiElements(world, Geometry(world, ads, window), MinButtonPixels(ads, window));
  return TopMostAt(elements, point) != nullptr;
}

bool UiRenderer::PointOnAds(SimulatedAdNetwork& ads, glm::vec2 point, glm::vec2 window) const {
  if (ads.IsShowing()) return true;
  const std::optional<ScreenRect> banner = BannerRect(ads.Banner(), window, density_);
  return banner && banner->Contains(point);
}

void UiRenderer::DrawElement(World& world, const UiElement& element, bool onTop) {
  const float scale = element.scale;
  Object& object = *element.object;
  Image* image = EnabledWidget<Image>(object);
  Button* button = EnabledWidget<Button>(object);
  InputField* field = EnabledWidget<InputField>(object);
  const Text* text = EnabledWidget<Text>(object);
  ImGui::PushID(&object);
  if (button) {
    DrawButton(world, *button, element, onTop, scale);
  } else if (image) {
    DrawImage(*image, element, scale);
  }
  if (field) DrawField(*field, element, onTop && !element.blocked, scale);
  if (text && !button) DrawText(*text, element.rect, scale);
  ImGui::PopID();
}

void UiRenderer::DrawImage(const Image& image, const UiElement& element, float scale) {
  SpriteContext context{scale, ImGui::GetTime(), stick_, fonts_.Pick(FontWeight::Bold, 64.0f)};
  const ScreenSprite sprite = ScreenSpriteOf(element.object->GetWorld(), image.sprite);
  // A flat cover that hides itself fades out over its time rather than vanishing.
  if (sprite.look == kFadeLook)
    if (const AutoHide* hide = EnabledWidget<AutoHide>(*element.object))
      context.opacity = fades_.Opacity(*element.object, hide->seconds);
  DrawSprite(*ImGui::GetWindowDrawList(), image, sprite, element.rect, context);
}

void UiRenderer::DrawButton(World& world, Button& button, const UiElement& element, bool onTop, float scale) {
  const ScreenRect& rect = element.rect;
  bool hovered = false;
  bool held = false;
  // Only the top-most element under the pointer gets an ImGui item, so a press never reaches a
  // button that something drawn later covers.
  if (onTop && button.CanClick()) {
    ImGui::SetCursorScreenPos(paint::Min(rect));
    if (ImGui::InvisibleButton("##button", paint::ToIm(rect.size)))
      world.QueueInput([ref = Ref<Button>(&button)] {
        if (ref) ref->Click();
      });
    hovered = ImGui::IsItemHovered();
    held = ImGui::IsItemActive();
  }
  const ButtonState state = StateOf(button, hovered, held);
  const Image* image = EnabledWidget<Image>(button.GetObject());
  const glm::vec3 tint = image ? image->color : glm::vec3(1.0f);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const ScreenRect face = DrawGameButton(draw, rect, state, tint, scale);

  const ButtonWords words = WordsOf(button);
  if (words.text.empty()) return;
  fonts_.Want(words.text);
  // A label of its own size follows the scene; a plain label fills the face, but no more than a
  // title's size, so a big square button does not shout.
  const float plain = std::min(face.size.y * 0.55f, std::max(kPlainLabelPixels * scale, labelFloor_));
  const float wanted = words.style ? words.style->fontSize * scale : plain;
  const float pixels = std::max(std::min(wanted, face.size.y * 0.7f), TextFloor());
  TextLook look{fonts_.Pick(FontWeight::Bold, pixels), pixels, ButtonLabelColour(state), TextEdge::Outline,
                ButtonLabelEdge(state, tint)};
  const ScreenRect room{face.min + glm::vec2(face.size.x * 0.07f, face.size.y * 0.08f),
                        face.size * glm::vec2(0.86f, 0.84f)};
  const std::string reason = button.LockedReason();
  fonts_.Want(reason);
  if (reason.empty()) {
    DrawTextInRect(draw, words.text, room, look);
    return;
  }
  // A greyed button says why on a second, smaller line.
  const ScreenRect top{room.min, {room.size.x, room.size.y * 0.6f}};
  const ScreenRect bottom{{room.min.x, room.min.y + top.size.y}, {room.size.x, room.size.y - top.size.y}};
  look.pixels = std::min(pixels, top.size.y * 0.9f);
  look.font = fonts_.Pick(FontWeight::Bold, look.pixels);
  DrawTextInRect(draw, words.text, top, look);
  TextLook small = look;
  small.pixels = std::max(std::min(pixels * kReasonShare, bottom.size.y * 0.95f), TextFloor());
  small.font = fonts_.Pick(FontWeight::Regular, small.pixels);
  DrawTextInRect(draw, reason, bottom, small);
}

void UiRenderer::DrawText(const Text& text, const ScreenRect& rect, float scale) const {
  const float pixels = std::max(text.fontSize * scale, TextFloor());
  const TextLook look{fonts_.Pick(FontWeight::Bold, pixels), pixels, paint::Rgba(text.color),
                      TextEdge::Outline, kTextEdge};
  const std::string shown = text.Shown();
  fonts_.Want(shown);
  DrawTextInRect(*ImGui::GetWindowDrawList(), shown, rect, look);
}

// Under a field whose text has letters the fonts cannot draw, a plain line says they will show
// as "?", before the player confirms the name.
void UiRenderer::DrawUndrawableNote(const InputField& field, const ScreenRect& rect, float scale) const {
  if (fonts_.Undrawable(field.text).empty()) return;
  Localization* words = field.GetWorld().GetLocalization();
  const std::string note = words ? words->Text(kUndrawableTerm) : std::string(kUndrawableTerm);
  const float pixels = std::max(rect.size.y * 0.36f, 16.0f * scale);
  const TextLook look{fonts_.Pick(FontWeight::Bold, pixels), pixels, IM_COL32(255, 214, 90, 255),
                      TextEdge::Outline, kTextEdge};
  const ScreenRect below{{rect.min.x, rect.min.y + rect.size.y * 1.05f}, {rect.size.x, pixels * 1.3f}};
  DrawTextInRect(*ImGui::GetWindowDrawList(), note, below, look);
}

void UiRenderer::DrawField(InputField& field, const UiElement& element, bool onTop, float scale) {
  const bool editing = editing_ == &field;
  const float pixels = std::max(element.rect.size.y * 0.5f, TextFloor());
  const TextFieldLook look{fonts_.Pick(FontWeight::Regular, pixels), pixels,
                           EnabledWidget<Image>(field.GetObject()) == nullptr, scale};
  fonts_.Want(field.text);
  const bool active = DrawTextField(field, element.rect, look, onTop || (editing && !element.blocked));
  DrawUndrawableNote(field, element.rect, scale);
  if (active)
    editing_ = &field;
  else if (editing)
    editing_.Reset();
}

}  // namespace ih::desktop
