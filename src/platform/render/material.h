#pragma once
// Materials are shared by every renderer that uses them, so changing one (the floor's texture,
// a wall's colour) changes everything drawn with it. The library hands out one material per
// name and is the only place that makes them; a material starts as assets/materials.json
// declares it, and the game may then change its colour and main texture.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/assets/asset_catalogue.h"

namespace ih {

struct Material {
  std::string name;
  glm::vec3 color{1.0f};
  std::string mainTexture;  // a surface texture kind the front end paints; empty draws the colour alone
  float tiling = -1.0f;     // repeats per metre; below 0: the texture kind's own
  float opacity = 1.0f;
  float emissive = 0.0f;
  bool castsShadow = true;
  Declarations<glm::vec3> partColors;  // colours for named parts of a mesh; see MaterialLook

  // Takes on a declared look whole.
  void Wear(const MaterialLook& look);
};

class MaterialLibrary {
 public:
  // The material of that name, made on first use: as declared, or white and untextured when
  // no declarations are in use or none names it (fixture scenes in tests).
  std::shared_ptr<Material> Get(std::string_view name);
  // The material of that name if one has been made, else empty.
  std::shared_ptr<Material> Find(std::string_view name) const;
  std::size_t Size() const { return materials_.size(); }

  // The declared looks that new materials start from. Materials already made take their
  // declared look again when the declarations change, as a new catalogue replaces the old.
  void UseLooks(const Declarations<MaterialLook>* looks);
  // Every material made so far takes its declared look again (white and untextured when none
  // is declared). A scene starts from the materials as declared: what the last scene changed
  // (a floor re-textured in an earlier game of the session) must not carry into the next.
  void WearDeclaredLooks();

 private:
  const Declarations<MaterialLook>* looks_ = nullptr;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace ih
