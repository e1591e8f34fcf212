#pragma once
// Rows of a list on a panel, made from the scene's row template: each copy goes into `rows`, one
// below the other from its top, `spacing` reference pixels apart, shown, and named after its
// place (`name` and the index) with its parts named in turn, so scripts and tests read any of
// them.

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_layout.h"

namespace ih {

inline Object& SpawnRow(World& world, const Object& rowTemplate, Object& rows, int index, float spacing,
                        const std::string& name, const std::vector<std::string>& partNames) {
  Object& row = world.Spawn(rowTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &rows);
  const std::string at = std::to_string(index);
  row.name = name + at;
  const std::vector<Object*>& parts = row.Children();
  for (std::size_t part = 0; part < parts.size() && part < partNames.size(); ++part)
    parts[part]->name = partNames[part] + at;
  if (auto* layout = row.Get<RectLayout>()) {
    layout->anchor = {0.5f, 1.0f};
    layout->offset = {0.0f, -spacing * (static_cast<float>(index) + 0.5f)};
  }
  row.SetActive(true);
  return row;
}

}  // namespace ih
