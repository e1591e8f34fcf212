/*
 * Looks up one component field by its written path, or lists the outermost field names. Both
 * functions run a FieldFinder through the component's Fields(); each callback goes through Keep,
 * which works out the current path and stores a reading if it is the wanted one. The stack of
 * levels supplies the path's prefix, so every field must pass through Keep exactly once and in
 * visiting order.
 */
#include "app/script/field_lookup.h"

#include "app/script/dump_visitor.h"
#include "app/script/number_text.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ih {

namespace {

// Walks every field, naming each as a script writes it, and keeps the one asked for. Lists
// are visited whole, so a reading inside a list sees the same elements `dump` prints.
class FieldFinder final : public FieldVisitor {
 public:
  explicit FieldFinder(std::string_view wanted) : wanted_(wanted) {}

  std::optional<FieldReading> found;
  std::vector<std::string> topNames;

  void Visit(std::string_view name, int& value) override {
    Keep(name, FieldReading::Kind::Int, value, std::to_string(value));
  }
  void Visit(std::string_view name, float& value) override {
    Keep(name, FieldReading::Kind::Float, value, FormatFloat(value));
  }
  void Visit(std::string_view name, bool& value) override {
    // Numbers, truth values and list sizes also fill the reading's number, so they can be compared
    // as doubles; true is 1.0.
    Keep(name, FieldReading::Kind::Bool, value ? 1.0 : 0.0, value ? "true" : "false");
  }
  void Visit(std::string_view name, std::string& value) override {
    // Keep returns null for every field but the wanted one. The reading's text is the raw string,
    // while the shown form is quoted and escaped.
    if (FieldReading* reading = Keep(name, FieldReading::Kind::Text, 0.0, QuoteText(value)))
      reading->text = value;
  }
  void Visit(std::string_view name, glm::vec2& value) override {
    const std::string shown = "(" + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ")";
    if (FieldReading* reading = Keep(name, FieldReading::Kind::Vec2, 0.0, shown))
      reading->vector = glm::vec3(value, 0.0f);
  }
  void Visit(std::string_view name, glm::vec3& value) override {
    if (FieldReading* reading = Keep(name, FieldReading::Kind::Vec3, 0.0, FormatVector(value)))
      reading->vector = value;
  }
  void VisitRef(std::string_view name, RefField& field) override {
    const std::string shown = field.target ? QuoteText(field.target->name) : "none";
    if (FieldReading* reading = Keep(name, FieldReading::Kind::Ref, 0.0, shown))
      reading->text = field.target ? field.target->name : "";
  }
  std::size_t BeginList(std::string_view name, std::size_t currentSize) override {
    // Keep must run before Open: it sets current_, which Open copies as the prefix for the
    // members, and it takes this list's own index from the enclosing level.
    Keep(name, FieldReading::Kind::List, static_cast<double>(currentSize),
         "a list of " + std::to_string(currentSize));
    Open(name, true);
    return currentSize;  // a lookup only reads
  }
  void EndList() override { levels_.pop_back(); }
  void BeginRecord(std::string_view name) override {
    Keep(name, FieldReading::Kind::Record, 0.0, "a record");
    Open(name, false);
  }
  void EndRecord() override { levels_.pop_back(); }
  using FieldVisitor::Visit;

 private:
  struct Level {
    std::string path;
    bool isList = false;
    std::size_t nextIndex = 0;
  };

  // The path of the field being visited now.
  std::string PathOf(std::string_view name) {
    if (levels_.empty()) {
      // With no level open the field belongs to the component itself, so topNames leaves out
      // members of lists and records.
      topNames.emplace_back(name);
      return std::string(name);
    }
    Level& level = levels_.back();
    // Asking for a path uses up the index, so a second call for the same element would shift all
    // later ones. The second record in a list "waves" is "waves[1]", and its field "count" is
    // "waves[1].count".
    if (level.isList) return level.path + "[" + std::to_string(level.nextIndex++) + "]";
    return level.path + "." + std::string(name);
  }

  FieldReading* Keep(std::string_view name, FieldReading::Kind kind, double number, std::string shown) {
    current_ = PathOf(name);
    // The path is worked out before this test because the counting must go on for fields that
    // don't match. The first match stays, so the pointer returned below remains good while the
    // caller fills in the rest.
    if (found || current_ != wanted_) return nullptr;
    found = FieldReading{kind, number, glm::vec3(0.0f), {}, std::move(shown)};
    return &*found;
  }

  // Keep has just named the list or record; its members are named below that path.
  void Open(std::string_view, bool isList) { levels_.push_back(Level{current_, isList, 0}); }

  std::string wanted_;
  std::string current_;
  std::vector<Level> levels_;
};

}  // namespace

// Empty when no path equals the given text exactly; an index past the end of a list therefore
// finds nothing.
std::optional<FieldReading> ReadField(Component& component, std::string_view path) {
  FieldFinder finder(path);
  component.Fields(finder);
  return finder.found;
}

std::vector<std::string> FieldNames(Component& component) {
  FieldFinder finder("");
  component.Fields(finder);
  return finder.topNames;
}

}  // namespace ih
