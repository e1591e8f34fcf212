/*
 * Loads a size-capped file into memory and parses it through a handler that assembles the value
 * event by event. Each event returns true to go on or false to stop the parse, with the reason
 * kept in the builder. The caller's value is assigned only once the whole text has parsed, so a
 * failure leaves it as it was.
 */
#include "platform/core/json_file.h"

#include <vector>

#include "platform/core/bounded_file.h"

namespace ih {

namespace {

using nlohmann::json;

// Builds the value as the parser reads it, as the parser's own builder does, and stops the parse
// at the first level too deep or key given twice. The parser itself keeps its levels in a list,
// not on the stack, so the text is never deeper in memory than the bound.
class BoundedBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  bool binary(binary_t& value) { return Put(json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // Runs before the event for the value: indexing inserts a null under the name, and slot_ points
  // at it until Place fills it.
  bool key(string_t& name) {
    json& object = *open_.back();
    if (object.contains(name)) {
      problem_ = "gives the key \"" + name + "\" twice in one object";
      return false;
    }
    slot_ = &object[name];
    return true;
  }

  // A refusal by key or Open ends the parse without passing through here, so its own message
  // survives.
  bool parse_error(std::size_t, const std::string&, const json::exception& e) {
    problem_ = std::string("not valid JSON: ") + e.what();
    return false;
  }

  json& Root() { return root_; }
  const std::string& Problem() const { return problem_; }

 private:
  // Returns where the value now lives: the root, the end of the open array, or the slot prepared
  // by the last key. The pointers in open_ stay good because an array grows only while it is the
  // innermost open container, when no pointer into it is still needed.
  json* Place(json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& inner = *open_.back();
    if (inner.is_array()) {
      inner.push_back(std::move(value));
      return &inner.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  template <typename T>
  bool Put(T&& value) {
    Place(json(std::forward<T>(value)));
    return true;
  }

  bool Open(json&& empty) {
    // Tested before the push, so 64 open containers are accepted and the 65th is refused.
    if (open_.size() >= kDeepestJsonNesting) {
      problem_ = "nests deeper than " + std::to_string(kDeepestJsonNesting) +
                 " levels, more than any data file of the game needs";
      return false;
    }
    open_.push_back(Place(std::move(empty)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  json root_;
  std::vector<json*> open_;
  json* slot_ = nullptr;
  std::string problem_;
};

bool ParseJsonText(std::string_view text, const std::string& name, json& out, std::string& error) {
  BoundedBuilder builder;
  if (!json::sax_parse(text, &builder)) {
    error = name + ": " + (builder.Problem().empty() ? "not valid JSON" : builder.Problem());
    return false;
  }
  out = std::move(builder.Root());
  return true;
}

}  // namespace

bool ReadJsonFile(const std::filesystem::path& path, json& out, std::string& error) {
  std::string text;
  if (!ReadBoundedFile(path, kLargestJsonFile, text, error)) return false;
  return ParseJsonText(text, path.string(), out, error);
}

}  // namespace ih
