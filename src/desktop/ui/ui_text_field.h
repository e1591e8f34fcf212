#pragma once
// An input field drawn as an ImGui text input over its rectangle. Every edit goes through the
// field's own SetText while the player types, so its character limit and its filtering of what
// may be typed hold at once, and the box shows exactly what the field keeps.

#include <imgui.h>

#include "desktop/ui/screen_layout.h"
#include "platform/ui/input_field.h"

namespace ih::desktop {

struct TextFieldLook {
  ImFont* font = nullptr;
  float pixels = 24.0f;
  bool drawBox = true;  // false when the object's own image is the box
  float scale = 1.0f;
};

// Returns whether the field has the keyboard after this frame. `enabled`: the field may take the
// pointer now (nothing lies over it, or it is being edited).
bool DrawTextField(InputField& field, const ScreenRect& rect, const TextFieldLook& look, bool enabled);

}  // namespace ih::desktop
