#pragma once
// Text widgets. A LocalizedText carries a translation term and shows the current language's
// text for it; setting its text directly shows that plain text until a term is set again.

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace ih {

class Text : public ComponentOf<Text> {
 public:
  static constexpr const char* kTypeName = "Text";
  std::string text;
  float fontSize = 32.0f;
  glm::vec3 color{1.0f};

  void SetText(std::string value) { text = std::move(value); }
  // What the player sees.
  virtual std::string Shown() const { return text; }
  void Fields(FieldVisitor& v) override {
    v.Visit("text", text);
    v.Visit("fontSize", fontSize);
    // Pixels of a 1080-line screen; the game's largest title is 96. Far past the range the text
    // is laid out off every screen, and the object seems simply to have vanished.
    v.Rule(rules::Between(1.0f, 1000.0f));
    v.Visit("color", color);
  }
};

class LocalizedText : public ComponentOf<LocalizedText, Text> {
 public:
  static constexpr const char* kTypeName = "LocalizedText";
  std::string term;
  // Filled into the term's text in place of {0}, {1}, ...: a price the game sets from the
  // catalogue, so what the player reads is what the purchase costs.
  std::vector<std::string> values;

  void SetTerm(std::string value);
  const std::string& Term() const { return term; }
  std::string Shown() const override;
  void Fields(FieldVisitor& v) override {
    Text::Fields(v);
    v.Visit("term", term);
    v.Visit("values", values);
  }
};

}  // namespace ih
