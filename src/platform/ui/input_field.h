#pragma once
// A text entry with a maximum length. What the player types is outside input: the field keeps
// printable characters only and never more than `characterLimit` of them.

#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace ih {

class InputField : public ComponentOf<InputField> {
 public:
  static constexpr const char* kTypeName = "InputField";
  std::string text;
  int characterLimit = 0;   // 0: no limit of the field's own
  std::string placeholder;  // a translation term, shown while the field is empty

  // The placeholder in the current language.
  std::string ShownPlaceholder() const;

  void SetText(std::string_view typed);
  void Fields(FieldVisitor& v) override {
    v.Visit("text", text);
    v.Visit("characterLimit", characterLimit);
    v.Rule(rules::AtLeast(0.0f));
    v.Visit("placeholder", placeholder);
  }
};

// Printable text from typed input: control characters and broken UTF-8 are dropped and at
// most `limit` characters (code points) kept when limit is above 0.
std::string SanitizeTyped(std::string_view typed, int limit);

}  // namespace ih
