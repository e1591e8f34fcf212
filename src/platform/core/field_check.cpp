// Index: the field awaiting its rules; the checking visitor; CheckFieldRules.
#include "platform/core/field_check.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace ih {

namespace {

// ---- The field awaiting its rules ------------------------------------------------------------

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A rule follows the field it is about, so each field waits here until the next field (or the
// end of its record) shows that no more rules are coming.
struct Awaiting {
  enum class Kind { None, Number, Text, Reference, List, Record };
  Kind kind = Kind::None;
  std::string path;
  float number = 0.0f;
  std::size_t length = 0;            // a text's or a list's
  bool empty = false;                // a reference that points nowhere
  std::vector<std::size_t> emptyAt;  // a list's references that point nowhere
  std::vector<float> numbers;        // a list's numbers
  const char* referenceType = "Object";
  bool optional = false;

  Awaiting() = default;
  Awaiting(Kind k, std::string p) : kind(k), path(std::move(p)) {}
};

std::string Broken(const Awaiting& field, const FieldRule& rule) {
  const auto out = [&](float value, const std::string& path) -> std::string {
    switch (rule.kind) {
      case FieldRule::Kind::Above:
        if (value > rule.low) return {};
        return path + ": must be above " + Number(rule.low) + ", not " + Number(value);
      case FieldRule::Kind::AtLeast:
        if (value >= rule.low) return {};
        return path + ": must be " + Number(rule.low) + " or more, not " + Number(value);
      case FieldRule::Kind::Between:
        if (value >= rule.low && value <= rule.high) return {};
        return path + ": must be from " + Number(rule.low) + " to " + Number(rule.high) + ", not " +
               Number(value);
      default:
        return {};
    }
  };
  if (rule.kind == FieldRule::Kind::NotEmpty) {
    if (field.length > 0) return {};
    return field.path + (field.kind == Awaiting::Kind::List ? ": must not be empty; the game draws from it"
                                                            : ": must not be empty");
  }
  if (field.kind == Awaiting::Kind::Number) return out(field.number, field.path);
  for (std::size_t i = 0; i < field.numbers.size(); ++i)
    if (std::string fault = out(field.numbers[i], field.path + "[" + std::to_string(i) + "]"); !fault.empty())
      return fault;
  return {};
}

// What a field breaks once all its rules are known: a reference is required unless optional.
std::string Settle(const Awaiting& field) {
  if (field.optional) return {};
  const std::string needed = std::string("must name an object") +
                             (std::string(field.referenceType) == "Object"
                                  ? ""
                                  : std::string(" with a ") + field.referenceType + " component");
  if (field.kind == Awaiting::Kind::Reference && field.empty)
    return field.path + ": is not set; it " + needed;
  if (field.kind == Awaiting::Kind::List && !field.emptyAt.empty())
    return field.path + "[" + std::to_string(field.emptyAt.front()) + "]: is not set; it " + needed;
  return {};
}

// ---- The checking visitor --------------------------------------------------------------------

class RuleChecker final : public FieldVisitor {
 public:
  explicit RuleChecker(std::string type) { levels_.push_back(Level{std::move(type), false, 0, {}}); }

  std::string Finish() {
    while (!levels_.empty()) Close();
    return fault_;
  }

  using FieldVisitor::Visit;
  void Visit(std::string_view name, int& value) override {
    Add(name, Awaiting::Kind::Number).number = float(value);
  }
  void Visit(std::string_view name, float& value) override {
    Add(name, Awaiting::Kind::Number).number = value;
  }
  void Visit(std::string_view name, bool&) override { Add(name, Awaiting::Kind::None); }
  void Visit(std::string_view name, std::string& value) override {
    Add(name, Awaiting::Kind::Text).length = value.size();
  }
  void Visit(std::string_view name, glm::vec2&) override { Add(name, Awaiting::Kind::None); }
  void Visit(std::string_view name, glm::vec3&) override { Add(name, Awaiting::Kind::None); }
  void VisitRef(std::string_view name, RefField& field) override {
    Awaiting& ref = Add(name, Awaiting::Kind::Reference);
    ref.empty = field.target == nullptr;
    ref.referenceType = field.typeName;
  }
  std::size_t BeginList(std::string_view name, std::size_t currentSize) override {
    Awaiting& list = Add(name, Awaiting::Kind::List);
    list.length = currentSize;
    levels_.push_back(Level{list.path, true, 0, {}});
    return currentSize;
  }
  void EndList() override { Close(); }
  void BeginRecord(std::string_view name) override {
    const std::string path = Add(name, Awaiting::Kind::Record).path;
    levels_.push_back(Level{path, false, 0, {}});
  }
  void EndRecord() override { Close(); }
  void Rule(const FieldRule& rule) override {
    Awaiting& field = levels_.back().last;
    if (rule.kind == FieldRule::Kind::Optional) field.optional = true;
    if (std::string fault = Broken(field, rule); !fault.empty() && fault_.empty()) fault_ = fault;
  }

 private:
  struct Level {
    std::string path;
    bool isList = false;
    std::size_t next = 0;  // a list's next element
    Awaiting last;
  };

  // Elements of a list are told to the list itself, where its rules will find them.
  Awaiting& Add(std::string_view name, Awaiting::Kind kind) {
    Level& level = levels_.back();
    if (level.isList) {
      NoteElement();
      element_ = Awaiting{kind, level.path + "[" + std::to_string(level.next) + "]"};
      elementIndex_ = level.next++;
      return element_;
    }
    SettleLast();
    level.last = Awaiting{kind, level.path + "." + std::string(name)};
    return level.last;
  }
  // An element's value is known once the next element (or the list's end) comes.
  void NoteElement() {
    if (levels_.size() < 2 || !levels_.back().isList) return;
    Awaiting& list = levels_[levels_.size() - 2].last;
    if (element_.kind == Awaiting::Kind::Reference && element_.empty) list.emptyAt.push_back(elementIndex_);
    if (element_.kind == Awaiting::Kind::Number) list.numbers.push_back(element_.number);
    element_ = Awaiting{};
  }
  void SettleLast() {
    if (std::string fault = Settle(levels_.back().last); !fault.empty() && fault_.empty()) fault_ = fault;
  }
  void Close() {
    NoteElement();
    if (!levels_.back().isList) SettleLast();
    levels_.pop_back();
  }

  std::vector<Level> levels_;
  Awaiting element_;  // the list element being visited
  std::size_t elementIndex_ = 0;
  std::string fault_;
};

}  // namespace

// ---- CheckFieldRules -------------------------------------------------------------------------

std::string CheckFieldRules(Component& component) {
  RuleChecker checker(component.TypeName());
  component.Fields(checker);
  return checker.Finish();
}

}  // namespace ih
