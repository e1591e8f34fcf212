#pragma once
// Fills a component's fields from its scene data. References are only collected here, with
// the object names they give, and bound once every object of the scene exists.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"

namespace ih {

struct PendingRef {
  std::string objectName;
  std::string where;  // the field's place, for messages
  const char* typeName = "Object";
  std::function<bool(Object*)> bind;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  // `where` names the component for messages, e.g. "object 'GameManager' > GameManager".
  JsonFieldReader(const nlohmann::json& data, std::string where, std::vector<PendingRef>& refs,
                  std::vector<std::string> ignoredKeys);
  // The first fault found, or empty; unknown keys count as faults so typos never pass.
  std::string Finish();

  using FieldVisitor::Visit;
  void Visit(std::string_view name, int& value) override;
  void Visit(std::string_view name, float& value) override;
  void Visit(std::string_view name, bool& value) override;
  void Visit(std::string_view name, std::string& value) override;
  void Visit(std::string_view name, glm::vec2& value) override;
  void Visit(std::string_view name, glm::vec3& value) override;
  void VisitRef(std::string_view name, RefField& field) override;
  std::size_t BeginList(std::string_view name, std::size_t currentSize) override;
  void EndList() override;
  void BeginRecord(std::string_view name) override;
  void EndRecord() override;

 private:
  struct Frame {
    const nlohmann::json* node = nullptr;  // null: the data gives nothing here, keep defaults
    bool isList = false;
    std::size_t next = 0;
    std::vector<std::string> used;
    std::string path;
  };
  const nlohmann::json* Child(std::string_view name, std::string& path);
  void Fail(const std::string& path, const std::string& what);
  void CheckUnknownKeys(const Frame& frame);

  std::vector<Frame> stack_;
  std::vector<PendingRef>& refs_;
  std::vector<std::string> ignored_;
  std::string error_;
};

}  // namespace ih
