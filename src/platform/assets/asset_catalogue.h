#pragma once
// What the game's names stand for: every material, mesh, sound clip, sprite, particle effect
// and input action the scenes may name, as the files in assets/ declare them (docs/assets.md).
// The scene loader checks each name a scene uses against this; the front end draws and plays
// from it and knows no game names of its own. Plain data, so tests can fill one in code.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/asset_kind.h"

namespace ih {

template <class T>
using Declarations = std::map<std::string, T, std::less<>>;

// ---- Materials (materials.json) --------------------------------------------------------------

struct MaterialLook {
  glm::vec3 color{1.0f};
  std::string texture;    // a surface texture kind (generated_art.h); empty: the colour alone
  float tiling = -1.0f;   // repeats per metre; 0 stretches once over each face; below 0: the kind's own
  float opacity = 1.0f;   // below 1 the surface is drawn see-through (glass)
  float emissive = 0.0f;  // 0 is lit by the scene; 1 shows its colour whatever the light
  // Colours for the named parts of a mesh (a figure's "skin", "legs"); a part the material does
  // not name keeps the mesh's own colour for it, or else takes the material's colour.
  Declarations<glm::vec3> parts;
  // Whether it shades what lies under it from the light. A floor, a ceiling the light stands
  // in and lamps themselves do not.
  bool castsShadow = true;
};

// ---- Meshes (meshes.json) --------------------------------------------------------------------

struct MeshPart {
  std::string shape;  // a mesh shape (generated_art.h)
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // degrees, applied z, then x, then y, as objects are
  glm::vec3 scale{1.0f};
  bool mirrorX = false;  // a second copy on the other side of x = 0 (arms, legs)
  int rings = 0;         // detail of round shapes; 0: the shape's own
  int segments = 0;
  std::string part;                // the part name a material may colour; empty: not colourable
  std::optional<glm::vec3> color;  // the part's own colour when the material gives none
  std::string joint;               // the joint it turns about (a limb); empty: fixed to the mesh
};

// A hinge parts of a mesh turn about: a shoulder, a hip, a knee. A joint used by parts that
// are mirrored (mirrorX) gets a mirrored twin for the copies, at the mirrored pivot.
struct MeshJoint {
  glm::vec3 pivot{0.0f};             // in the mesh's own space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // turning about +x swings a limb forward and back
  std::string parent;                // a joint it moves with (a knee with its hip); empty: none
};

// How one joint moves while an animation plays: held at `angle` and swung `swing` degrees each
// way, `rate` times per cycle of the animation, `phase` (of a cycle) later than the cycle.
struct JointMotion {
  float angle = 0.0f;  // degrees
  float swing = 0.0f;  // degrees each way
  float rate = 1.0f;
  float phase = 0.0f;
  bool alternate = false;  // the mirrored twin runs half a cycle later (legs in a walk)
};

// How the whole mesh moves while an animation plays: a slide along a vector, a turn to and fro,
// a steady spin (a flywheel). A "saw" wave slides steadily and starts over each cycle (a belt's
// slats); "sine" goes to and fro.
struct WholeMotion {
  glm::vec3 slide{0.0f};  // metres along the mesh's axes each way (sine), or over one cycle (saw)
  float turn = 0.0f;      // degrees each way about the axis
  float spin = 0.0f;      // degrees per second about the axis
  glm::vec3 axis{1.0f, 0.0f, 0.0f};
  glm::vec3 pivot{0.0f};
  float rate = 1.0f;
  float phase = 0.0f;
  bool saw = false;
};

// An animation, played while the object's animator (on it or on an object it belongs to) is in
// the state of that name; the one named "always" plays whenever no other does (a marker that
// bobs). Its cycle runs on game time, `period` seconds long; or, with a
// `stride`, one cycle per `stride` metres the object walks, fading to rest when it stands.
struct MeshAnimation {
  float period = 1.0f;
  float stride = 0.0f;
  Declarations<JointMotion> joints;
  std::optional<WholeMotion> whole;
};

// A mesh is one shape or several put together; every part shares the object's transform, but
// for the joints its parts turn about while an animation plays.
struct MeshKind {
  std::vector<MeshPart> parts;
  Declarations<MeshJoint> joints;
  Declarations<MeshAnimation> animations;  // by animator state
};
inline constexpr std::string_view kAlwaysAnimation = "always";

// ---- Sounds (sounds.json) --------------------------------------------------------------------

struct SoundPartial {
  float ratio = 1.0f;  // of the layer's frequency
  float gain = 1.0f;
};

struct SoundLayer {
  std::string kind;  // "tone" or "noise"
  float gain = 1.0f;
  float start = 0.0f;    // seconds into the clip
  float attack = 0.0f;   // seconds from silence to full
  float decay = 0.0f;    // exponential fall, per second
  float release = 0.0f;  // seconds of fade before the clip ends
  // Tones: a frequency that starts `sweep` Hz higher and falls to it at `sweepRate` per second,
  // with partials (none: the frequency alone), the higher ones dying faster by `decayPerRatio`.
  float frequency = 440.0f;
  float sweep = 0.0f;
  float sweepRate = 0.0f;
  float decayPerRatio = 0.0f;
  std::vector<SoundPartial> partials;
  // Noise: white, or with its low end taken off (`highPass`), then softened by a one-pole
  // low-pass (`smoothing` 1 passes everything, towards 0 it muffles).
  bool highPass = false;
  float smoothing = 1.0f;
};

struct SoundClip {
  float length = 0.5f;  // seconds
  std::vector<SoundLayer> layers;
};

// ---- Sprites (sprites.json) and effects (effects.json) ---------------------------------------

// The face a "portrait" look draws: head and shoulders, a character's own skin, hair and shirt.
struct PortraitFace {
  glm::vec3 skin{0.93f, 0.74f, 0.6f};
  glm::vec3 hair{0.2f, 0.14f, 0.1f};
  glm::vec3 shirt{0.5f};            // best the colour the character's figure wears in the world
  std::string hairStyle = "short";  // a portrait hair style (generated_art.h)
  bool beard = false;
};

// Exactly one of `picture` (painted, for the world and particles) and `look` (drawn by the UI).
struct SpriteLook {
  std::string picture;
  std::string look;
  glm::vec3 color{1.0f};  // multiplies the picture or gives the look its main colour
  PortraitFace face;      // the "portrait" look's, which must declare it
};

struct EffectLook {
  std::string sprite;  // a declared sprite with a picture
  glm::vec3 color{1.0f};
  int count = 14;     // particles at once
  float size = 0.2f;  // metres across
};

// ---- Input (input.json) ----------------------------------------------------------------------

struct InputAction {
  std::vector<std::string> keys;  // key names (key_names.h)
};

// ---- The catalogue ---------------------------------------------------------------------------

struct AssetCatalogue {
  Declarations<MaterialLook> materials;
  Declarations<MeshKind> meshes;
  Declarations<SoundClip> sounds;
  Declarations<SpriteLook> sprites;
  Declarations<EffectLook> effects;
  Declarations<InputAction> actions;
  std::string buttonPressSound;  // played when any button is pressed; empty: silent

  const MaterialLook* FindMaterial(std::string_view name) const { return Find(materials, name); }
  const MeshKind* FindMesh(std::string_view name) const { return Find(meshes, name); }
  const SoundClip* FindSound(std::string_view name) const { return Find(sounds, name); }
  const SpriteLook* FindSprite(std::string_view name) const { return Find(sprites, name); }
  const EffectLook* FindEffect(std::string_view name) const { return Find(effects, name); }
  const InputAction* FindAction(std::string_view name) const { return Find(actions, name); }

  // Whether a scene may use this name for an asset of this kind.
  bool Has(AssetKind kind, std::string_view name) const;
  // The actions bound to a key, in name order.
  std::vector<std::string> ActionsOfKey(std::string_view key) const;

 private:
  template <class T>
  static const T* Find(const Declarations<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
  }
};

// The file in assets/ that declares assets of this kind ("materials.json"); empty for texture
// kinds, which are generated art (generated_art.h).
std::string_view DeclaringFile(AssetKind kind);

}  // namespace ih
