#pragma once
// Strict reading of one declaration file in assets/: every key must be known, every value of
// its type, so a typing mistake in a colour or a name stops the game with a message naming the
// file, the declaration and the key instead of being ignored.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace ih {

// Collects the first fault of a file as "FILE: WHERE: WHAT".
class DeclarationErrors {
 public:
  explicit DeclarationErrors(std::string file) : file_(std::move(file)) {}
  bool Fail(const std::string& where, const std::string& what);
  bool Failed() const { return !first_.empty(); }
  const std::string& First() const { return first_; }
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::string first_;
};

// The keys of one JSON object, read one by one; Done() reports any key nobody read.
class DeclarationFields {
 public:
  DeclarationFields(const nlohmann::json& node, std::string where, DeclarationErrors& errors);

  bool Ok() const { return !errors_.Failed(); }
  const std::string& Where() const { return where_; }
  DeclarationErrors& Errors() { return errors_; }
  bool Fail(const std::string& what) { return errors_.Fail(where_, what); }

  // Each reads the key if present, leaving `out` as it is otherwise, and returns false (with
  // the fault recorded) when the value has the wrong type or a required key is missing.
  bool Number(const char* key, float& out, bool required = false);
  bool Integer(const char* key, int& out, bool required = false);
  bool Flag(const char* key, bool& out);
  bool Text(const char* key, std::string& out, bool required = false);
  bool Color(const char* key, glm::vec3& out, bool required = false);
  bool Color(const char* key, std::optional<glm::vec3>& out);
  bool Vector(const char* key, glm::vec3& out);
  bool Texts(const char* key, std::vector<std::string>& out, bool required = false);
  // The raw value of a key, marked as read; null when absent.
  const nlohmann::json* Child(const char* key);
  // Every key read? Records the first unknown one.
  bool Done();

 private:
  const nlohmann::json& node_;
  std::string where_;
  DeclarationErrors& errors_;
  std::vector<std::string> read_;
};

// Checks that `node` is an object; says so otherwise.
bool IsRecord(const nlohmann::json& node, const std::string& where, DeclarationErrors& errors);

}  // namespace ih
