/*
 * Reads a component's fields out of JSON by acting as the visitor that the component's Fields
 * method calls. A stack of frames follows the nesting: the constructor pushes the top record,
 * BeginList and BeginRecord push inner ones, and the matching End calls pop them. Every lookup
 * goes through Child, which builds the path for messages and notes which keys were used. Problems
 * do not stop the walk; the first is kept, and Finish, called after the fields are visited,
 * returns it. References to objects by name are only collected, for binding later.
 */
#include "scenes/json_field_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ih {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(const json& data, std::string where, std::vector<PendingRef>& refs,
                                 std::vector<std::string> ignoredKeys)
    : refs_(refs), ignored_(std::move(ignoredKeys)) {
  // The frame points at data and refs_ at the caller's list, so both must outlive the reader.
  stack_.push_back(Frame{&data, false, 0, {}, std::move(where)});
}

std::string JsonFieldReader::Finish() {
  if (!stack_.empty()) CheckUnknownKeys(stack_.front());
  return error_;
}

void JsonFieldReader::Fail(const std::string& path, const std::string& what) {
  if (error_.empty()) error_ = path + ": " + what;
}

const json* JsonFieldReader::Child(std::string_view name, std::string& path) {
  Frame& frame = stack_.back();
  // Entries of a list are taken in turn and the name is ignored: the third entry of points under A
  // gets the path A.points[2].
  if (frame.isList) {
    path = frame.path + "[" + std::to_string(frame.next) + "]";
    return frame.node ? &(*frame.node)[frame.next++] : nullptr;
  }
  path = frame.path + "." + std::string(name);
  if (!frame.node || !frame.node->contains(name)) return nullptr;
  frame.used.emplace_back(name);
  return &(*frame.node)[std::string(name)];
}

void JsonFieldReader::CheckUnknownKeys(const Frame& frame) {
  if (!frame.node || frame.isList || !frame.node->is_object()) return;
  for (const auto& [key, value] : frame.node->items()) {
    // The ignored keys count only at the top level, where the stack holds one frame; inside a
    // record the same key is unknown.
    const bool known =
        std::find(frame.used.begin(), frame.used.end(), key) != frame.used.end() ||
        (stack_.size() == 1 && std::find(ignored_.begin(), ignored_.end(), key) != ignored_.end());
    if (!known) Fail(frame.path, "unknown field \"" + key + "\"");
  }
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
  std::string path;
  const json* j = Child(name, path);
  // An absent field is no fault: the value keeps what it held.
  if (!j) return;
  if (!j->is_number_integer() || j->get<long long>() < std::numeric_limits<int>::min() ||
      j->get<long long>() > std::numeric_limits<int>::max())
    return Fail(path, "expected a 32-bit integer");
  value = j->get<int>();
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
  std::string path;
  const json* j = Child(name, path);
  if (!j) return;
  if (!j->is_number() || !std::isfinite(j->get<double>())) return Fail(path, "expected a number");
  value = j->get<float>();
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
  std::string path;
  const json* j = Child(name, path);
  if (!j) return;
  if (!j->is_boolean()) return Fail(path, "expected true or false");
  value = j->get<bool>();
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
  std::string path;
  const json* j = Child(name, path);
  if (!j) return;
  if (!j->is_string()) return Fail(path, "expected a text");
  value = j->get<std::string>();
}

namespace {
template <int N>
bool ReadVector(const json& j, glm::vec<N, float>& out) {
  if (!j.is_array() || j.size() != N) return false;
  for (int i = 0; i < N; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) return false;
    out[i] = j[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}
}  // namespace

void JsonFieldReader::Visit(std::string_view name, glm::vec2& value) {
  std::string path;
  if (const json* j = Child(name, path); j && !ReadVector<2>(*j, value)) Fail(path, "expected [x, y]");
}

void JsonFieldReader::Visit(std::string_view name, glm::vec3& value) {
  std::string path;
  if (const json* j = Child(name, path); j && !ReadVector<3>(*j, value)) Fail(path, "expected [x, y, z]");
}

void JsonFieldReader::VisitRef(std::string_view name, RefField& field) {
  std::string path;
  const json* j = Child(name, path);
  if (!j) return;
  if (j->is_null()) {
    // An explicit null binds to nothing right away, while a missing field leaves the reference as
    // it was.
    field.bind(nullptr);
    return;
  }
  if (!j->is_string()) return Fail(path, "expected the name of an object");
  refs_.push_back(PendingRef{j->get<std::string>(), path, field.typeName, field.bind});
}

std::size_t JsonFieldReader::BeginList(std::string_view name, std::size_t currentSize) {
  std::string path;
  const json* j = Child(name, path);
  if (j && !j->is_array()) {
    Fail(path, "expected a list");
    j = nullptr;
  }
  // A frame is pushed even without usable data, so EndList has one to pop. With a null node each
  // entry keeps its value, and currentSize lets the caller walk the entries already there.
  stack_.push_back(Frame{j, true, 0, {}, path});
  return j ? j->size() : currentSize;
}

void JsonFieldReader::EndList() {
  stack_.pop_back();
}

void JsonFieldReader::BeginRecord(std::string_view name) {
  std::string path;
  const json* j = Child(name, path);
  if (j && !j->is_object()) {
    Fail(path, "expected a record of fields");
    j = nullptr;
  }
  stack_.push_back(Frame{j, false, 0, {}, path});
}

void JsonFieldReader::EndRecord() {
  // Must run before the pop, which destroys the frame and its list of used keys.
  CheckUnknownKeys(stack_.back());
  stack_.pop_back();
}

}  // namespace ih
