#include "desktop/render/draw_list.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/assets/asset_catalogue.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace ih::desktop {

namespace {

constexpr float kMinScale = 1e-4f;

glm::vec3 ScaleOf(const glm::mat4& m) {
  return glm::max(
      glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))),
      glm::vec3(kMinScale));
}

// Where the camera stands against the unit box the model places: how far its nearest point is
// (a floor under the camera is near however far away its centre is), and whether the camera is
// over its top, as it is over the floor.
void PlaceAgainstCamera(MeshDraw& draw, glm::vec3 camera) {
  const glm::vec3 local(glm::affineInverse(draw.model) * glm::vec4(camera, 1.0f));
  const glm::vec3 nearest(draw.model * glm::vec4(glm::clamp(local, -0.5f, 0.5f), 1.0f));
  draw.nearDistance = glm::length(nearest - camera);
  draw.ground = local.y > 0.5f && std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f;
}

// A mark switched on for this object or any it belongs to (a computer's desk and screen glow
// together when the computer is highlighted).
template <class Mark>
const Mark* MarkOn(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent())
    if (const auto* mark = at->Get<Mark>(); mark && mark->Enabled() && mark->IsOn()) return mark;
  return nullptr;
}

// A slow pulse between a clear tint and a strong one, so that usable things catch the eye.
float Pulse(double seconds) {
  return 0.55f + 0.3f * float(std::sin(seconds * glm::two_pi<double>() * 1.2));
}

void AddMesh(const Object& object, const MeshRenderer& renderer, const CameraView& view, double seconds,
             MeshKinds& meshes, DrawList& out) {
  MeshDraw& draw = out.meshes.emplace_back();
  draw.mesh = meshes.IdFor(renderer.mesh, renderer.material.get());
  draw.model = object.WorldMatrix();
  draw.scale = ScaleOf(draw.model);
  draw.look = renderer.material ? LookOf(*renderer.material) : SurfaceLook{};
  draw.depth = glm::dot(glm::vec3(draw.model[3]) - view.position, view.forward);
  PlaceAgainstCamera(draw, view.position);
  if (const auto* highlight = MarkOn<Highlight>(object))
    draw.glow = glm::vec4(highlight->color, Pulse(seconds));
  if (const auto* outline = MarkOn<Outline>(object))
    out.outlines.push_back(
        {draw.mesh, draw.model, draw.scale, outline->color, outline->width, meshes.IsCube(draw.mesh)});
}

// The picture a sprite shows and the colour it is declared in; without declarations (fixture
// scenes) the sprite's name is taken as its picture.
std::pair<std::string_view, glm::vec3> PictureOf(const AssetCatalogue* assets, std::string_view sprite) {
  if (!assets) return {sprite, glm::vec3(1.0f)};
  const SpriteLook* look = assets->FindSprite(sprite);
  if (!look) return {{}, glm::vec3(1.0f)};
  return {look->picture, look->color};
}

void AddSprite(const Object& object, const SpriteRenderer& sprite, const CameraView& view, DrawList& out) {
  const auto [picture, declared] = PictureOf(object.GetWorld().Assets(), sprite.sprite);
  if (picture.empty()) return;  // a screen look has nothing to paint in the world
  const glm::mat4 model = object.WorldMatrix();
  const glm::vec3 scale = ScaleOf(model);
  SpriteDraw& draw = out.sprites.emplace_back();
  draw.centre = glm::vec3(model[3]);
  // The picture reads left to right from whichever side it is seen.
  const bool fromFront = glm::dot(view.position - draw.centre, object.Forward()) > 0.0f;
  draw.axisX = object.Right() * (0.5f * scale.x * (fromFront ? -1.0f : 1.0f));
  draw.axisY = object.Up() * (0.5f * scale.y);
  draw.color = sprite.color * declared;
  draw.picture = picture;
}

void AddParticles(const Object& object, const ParticleSystem& particles, DrawList& out) {
  ParticleDraw& draw = out.particles.emplace_back();
  draw.centre = object.Position();
  draw.elapsed = particles.Elapsed();
  draw.picture = "sparkle";
  const AssetCatalogue* assets = object.GetWorld().Assets();
  const EffectLook* effect = assets ? assets->FindEffect(particles.effect) : nullptr;
  if (!effect) return;
  draw.color = effect->color;
  draw.count = effect->count;
  draw.size = effect->size;
  draw.picture = PictureOf(assets, effect->sprite).first;
}

}  // namespace

void CollectDraws(const World& world, const CameraView& view, double seconds, MeshKinds& meshes,
                  DrawList& out) {
  meshes.Use(world.Assets());
  out.meshes.clear();
  out.outlines.clear();
  out.sprites.clear();
  out.particles.clear();
  for (const auto& owned : world.Objects()) {
    const Object& object = *owned;
    if (object.IsDestroyed() || !object.ActiveInScene()) continue;
    for (const auto& component : object.Components()) {
      if (!component->Enabled()) continue;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
        AddMesh(object, *mesh, view, seconds, meshes, out);
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
        AddSprite(object, *sprite, view, out);
      } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
        if (particles->IsPlaying()) AddParticles(object, *particles, out);
      }
    }
  }
}

}  // namespace ih::desktop
