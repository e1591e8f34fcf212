/*
 * Turns the keys of one JSON object into typed values and gathers the faults of a file. The typed
 * readers fetch their value through Child, which notes the key as read, and Done later compares
 * the object's keys with those notes. Faults go through Fail to a DeclarationErrors that several
 * objects may share, so after one fault Done fails for every later object using it too.
 */
#include "platform/assets/declaration_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ih {

using nlohmann::json;

bool DeclarationErrors::Fail(const std::string& where, const std::string& what) {
  // Only the first fault is kept; later calls still return false, so callers can return the result
  // directly.
  if (first_.empty()) first_ = file_ + ": " + (where.empty() ? what : where + ": " + what);
  return false;
}

bool IsRecord(const json& node, const std::string& where, DeclarationErrors& errors) {
  if (node.is_object()) return true;
  return errors.Fail(where, "expected a record of keys");
}

DeclarationFields::DeclarationFields(const json& node, std::string where, DeclarationErrors& errors)
    : node_(node), where_(std::move(where)), errors_(errors) {}

const json* DeclarationFields::Child(const char* key) {
  if (!node_.is_object() || !node_.contains(key)) return nullptr;
  read_.emplace_back(key);
  return &node_[key];
}

namespace {

bool Missing(DeclarationFields& fields, const char* key) {
  return fields.Fail(std::string("needs \"") + key + "\"");
}

bool WrongType(DeclarationFields& fields, const char* key, const char* expected) {
  return fields.Fail(std::string("\"") + key + "\": expected " + expected);
}

bool ReadVec3(const json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  glm::vec3 read{0.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return false;
    read[static_cast<int>(i)] = j[i].get<float>();
  }
  // Assigned only once all three numbers are good, so a bad list leaves `out` untouched.
  out = read;
  return true;
}

bool InUnitRange(glm::vec3 c) {
  return c.x >= 0.0f && c.x <= 1.0f && c.y >= 0.0f && c.y <= 1.0f && c.z >= 0.0f && c.z <= 1.0f;
}

}  // namespace

bool DeclarationFields::Number(const char* key, float& out, bool required) {
  const json* j = Child(key);
  // An absent optional key is a success; Missing records the fault and returns false.
  if (!j) return !required || Missing(*this, key);
  if (!j->is_number() || !std::isfinite(j->get<double>())) return WrongType(*this, key, "a number");
  out = j->get<float>();
  return true;
}

bool DeclarationFields::Integer(const char* key, int& out, bool required) {
  const json* j = Child(key);
  if (!j) return !required || Missing(*this, key);
  // The range is checked in long long before narrowing to int, so 3000000000 is reported rather
  // than changed. A value written 2.0 is refused as well, since the JSON library holds it as a
  // floating-point number.
  if (!j->is_number_integer() || j->get<long long>() < std::numeric_limits<int>::min() ||
      j->get<long long>() > std::numeric_limits<int>::max())
    return WrongType(*this, key, "a whole number");
  out = j->get<int>();
  return true;
}

bool DeclarationFields::Flag(const char* key, bool& out) {
  const json* j = Child(key);
  if (!j) return true;
  if (!j->is_boolean()) return WrongType(*this, key, "true or false");
  out = j->get<bool>();
  return true;
}

bool DeclarationFields::Text(const char* key, std::string& out, bool required) {
  const json* j = Child(key);
  if (!j) return !required || Missing(*this, key);
  if (!j->is_string() || j->get<std::string>().empty()) return WrongType(*this, key, "a text");
  out = j->get<std::string>();
  return true;
}

bool DeclarationFields::Color(const char* key, glm::vec3& out, bool required) {
  const json* j = Child(key);
  if (!j) return !required || Missing(*this, key);
  glm::vec3 read{0.0f};
  if (!ReadVec3(*j, read) || !InUnitRange(read))
    return WrongType(*this, key, "[red, green, blue], each 0 to 1");
  out = read;
  return true;
}

bool DeclarationFields::Color(const char* key, std::optional<glm::vec3>& out) {
  // Presence is tested here because the other Color also returns true for an absent key; without
  // this test `out` would then be set to black instead of staying as it was.
  if (!node_.is_object() || !node_.contains(key)) return true;
  glm::vec3 read{0.0f};
  if (!Color(key, read)) return false;
  out = read;
  return true;
}

bool DeclarationFields::Vector(const char* key, glm::vec3& out) {
  const json* j = Child(key);
  if (!j) return true;
  if (!ReadVec3(*j, out)) return WrongType(*this, key, "[x, y, z]");
  return true;
}

bool DeclarationFields::Texts(const char* key, std::vector<std::string>& out, bool required) {
  const json* j = Child(key);
  if (!j) return !required || Missing(*this, key);
  if (!j->is_array()) return WrongType(*this, key, "a list of texts");
  std::vector<std::string> read;
  for (const json& item : *j) {
    if (!item.is_string() || item.get<std::string>().empty()) return WrongType(*this, key, "a list of texts");
    read.push_back(item.get<std::string>());
  }
  // An empty list passes, even for a required key; only its items must not be empty.
  out = std::move(read);
  return true;
}

bool DeclarationFields::Done() {
  if (!Ok()) return false;
  // Only an object has keys to report; for anything else Child has returned null each time.
  if (!node_.is_object()) return true;
  for (const auto& [key, value] : node_.items())
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) return Fail("unknown key \"" + key + "\"");
  return true;
}

}  // namespace ih
