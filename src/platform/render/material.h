#pragma once
// Materials are shared by every renderer that uses them, so changing one (the floor's texture,
// a wall's colour) changes everything drawn with it. The library hands out one material per
// name and is the only place that makes them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace ih {

struct Material {
  std::string name;
  glm::vec3 color{1.0f};
  std::string mainTexture;  // a texture name the front end resolves; empty draws the colour alone
};

class MaterialLibrary {
 public:
  // The material of that name, made (white, untextured) on first use.
  std::shared_ptr<Material> Get(std::string_view name);
  // The material of that name if one has been made, else empty.
  std::shared_ptr<Material> Find(std::string_view name) const;
  std::size_t Size() const { return materials_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace ih
