/*
 * Shows an InputField as an ImGui text input. DrawTextField copies the field's text into a buffer
 * on the stack each frame, and when the player edits it, KeepFieldRules passes the result to the
 * field and puts back what the field accepted. The field therefore holds the lasting text, while
 * the buffer lives for one call. Font and style changes are undone before returning, and a current
 * ImGui window is required.
 */
#include "desktop/ui/ui_text_field.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "desktop/ui/ui_paint.h"

namespace ih::desktop {

namespace {

// Room for a long name in any script; a longer text is shown cut at a whole letter.
constexpr std::size_t kBufferBytes = 512;

constexpr glm::vec3 kInk{0.10f, 0.11f, 0.14f};
constexpr glm::vec3 kHint{0.45f, 0.47f, 0.52f};

// UTF-8 bytes after the first have the form 10xxxxxx, so cutting in front of one would split a
// letter.
bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void Copy(std::string_view text, std::array<char, kBufferBytes>& buffer) {
  // One byte is kept for the terminator. If a three-byte letter starts at byte 510, the cut at 511
  // falls inside it and moves back to 510.
  std::size_t length = std::min(text.size(), buffer.size() - 1);
  while (length > 0 && length < text.size() && ContinuationByte(text[length])) --length;
  std::copy_n(text.data(), length, buffer.data());
  buffer[length] = '\0';
}

// ImGui edits its own copy of the text while the field is focused; writing the field's verdict
// back into that copy keeps the two the same, so a letter over the limit never shows.
int KeepFieldRules(ImGuiInputTextCallbackData* data) {
  auto& field = *static_cast<InputField*>(data->UserData);
  const std::string_view typed(data->Buf, static_cast<std::size_t>(data->BufTextLen));
  field.SetText(typed);
  // Rewritten only on a difference, because replacing the whole text moves the cursor to its end.
  if (field.text != typed) {
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, field.text.data(), field.text.data() + field.text.size());
  }
  return 0;
}

void DrawBox(const ScreenRect& rect, float scale) {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const float round = paint::Rounding(rect, rect.size.y * 0.22f);
  draw.AddRectFilled(paint::Min(rect), paint::Max(rect), paint::Rgba(glm::vec3(0.96f)), round);
  draw.AddRect(paint::Min(rect), paint::Max(rect), paint::Rgba(glm::vec3(0.5f)), round, 0,
               std::max(1.5f, 3.0f * scale));
}

}  // namespace

bool DrawTextField(InputField& field, const ScreenRect& rect, const TextFieldLook& look, bool enabled) {
  if (!look.font || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return false;
  if (look.drawBox) DrawBox(rect, look.scale);
  std::array<char, kBufferBytes> buffer{};
  Copy(field.text, buffer);

  const float pixels = std::min(look.pixels, rect.size.y);
  const float side = std::max(4.0f, rect.size.y * 0.25f);
  ImGui::PushFont(look.font);
  // The window scale multiplies the font's size: 24 pixels from a 48 pixel font needs 0.5.
  ImGui::SetWindowFontScale(pixels / look.font->FontSize);
  // Makes the input as high as the rectangle: 60 high with 24 pixel letters leaves 18 above and
  // below.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(side, std::max(0.0f, (rect.size.y - pixels) * 0.5f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  // Keeps a disabled field at full strength, so it does not fade when something lies over it.
  ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1.0f);
  const ImU32 clear = IM_COL32(0, 0, 0, 0);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, clear);
  ImGui::PushStyleColor(ImGuiCol_Text, paint::Rgba(kInk));
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, paint::Rgba(kHint));
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, paint::Rgba(glm::vec3(1.0f, 0.62f, 0.12f), 0.45f));

  ImGui::SetCursorScreenPos(paint::Min(rect));
  ImGui::SetNextItemWidth(rect.size.x);
  ImGui::BeginDisabled(!enabled);
  const std::string hint = field.ShownPlaceholder();
  // The label is the same for each field, so the caller's ImGui ID scope has to tell them apart.
  ImGui::InputTextWithHint("##field", hint.c_str(), buffer.data(), buffer.size(),
                           ImGuiInputTextFlags_CallbackEdit, KeepFieldRules, &field);
  // Refers to the item submitted last, so it must come before any other item.
  const bool active = ImGui::IsItemActive();
  ImGui::EndDisabled();

  // These counts must match the six colours and three style variables pushed above.
  ImGui::PopStyleColor(6);
  ImGui::PopStyleVar(3);
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  return active;
}

}  // namespace ih::desktop
