// Index: helpers; meshes; what the camera carries; sprites, particles and text; the frame.
#include "desktop/render/frame/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/asset_catalogue.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace ih::desktop {

namespace {

// ---- Helpers ---------------------------------------------------------------------------------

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

// Nearer than this, meshes are drawn at their full detail.
constexpr float kFullDetailMetres = 6.0f;

// A moving mesh's limbs may swing beyond its resting bounds, up to half as far again.
constexpr float kPoseReach = 1.5f;

bool SeenBy(const CameraView& view, const MeshDraw& draw, const MeshData& mesh) {
  const glm::vec3 centre(draw.model * glm::vec4(mesh.boundsCentre, 1.0f));
  const float scale = std::max({draw.scale.x, draw.scale.y, draw.scale.z});
  const float reach = draw.animated ? kPoseReach : 1.0f;
  return InView(view, centre, mesh.boundsRadius * scale * reach);
}

bool CarriedBy(const Object& object, const Object* eye) {
  if (!eye) return false;
  for (const Object* at = object.Parent(); at; at = at->Parent())
    if (at == eye) return true;
  return false;
}

// ---- Meshes ----------------------------------------------------------------------------------

void Animate(const Object& object, const MeshRenderer& renderer, MeshKinds& meshes, MotionTracker& motions,
             MeshDraw& draw) {
  const AssetCatalogue* assets = object.GetWorld().Assets();
  const MeshKind* kind = assets ? assets->FindMesh(renderer.mesh) : nullptr;
  if (!kind || kind->animations.empty()) return;
  const Pose pose = motions.PoseOf(object, *kind, meshes.Data(draw.mesh).joints, draw.scale);
  draw.animated = true;
  draw.joints = pose.joints;
  draw.model *= pose.whole;
}

void AddMesh(const Object& object, const MeshRenderer& renderer, const CameraView& view, double seconds,
             MeshKinds& meshes, MotionTracker& motions, DrawList& out) {
  MeshDraw& draw = out.meshes.emplace_back();
  draw.model = object.WorldMatrix();
  // Seen from far off, round parts need no more than half their detail; shadows a quarter.
  const bool far = glm::length(glm::vec3(draw.model[3]) - view.position) > kFullDetailMetres;
  draw.mesh = meshes.IdFor(renderer.mesh, renderer.material.get(), far ? Detail::Half : Detail::Full);
  draw.shadowMesh = meshes.IdFor(renderer.mesh, nullptr, Detail::Quarter);
  draw.scale = ScaleOf(draw.model);
  draw.look = renderer.material ? LookOf(*renderer.material) : SurfaceLook{};
  draw.held = CarriedBy(object, view.eye);
  Animate(object, renderer, meshes, motions, draw);
  draw.depth = glm::dot(glm::vec3(draw.model[3]) - view.position, view.forward);
  PlaceAgainstCamera(draw, view.position);
  draw.inView = draw.held || SeenBy(view, draw, meshes.Data(draw.mesh));
  if (const auto* highlight = MarkOn<Highlight>(object))
    draw.glow = glm::vec4(highlight->color, Pulse(seconds));
  if (const auto* outline = MarkOn<Outline>(object); outline && !draw.held && draw.inView)
    out.outlines.push_back(
        {draw.mesh, draw.model, draw.scale, outline->color, outline->width, meshes.IsCube(draw.mesh)});
}

// ---- What the camera carries -----------------------------------------------------------------

// The carried item sits this far ahead of the eye, its centre this share of the way from the
// middle of the view to its right and bottom edges, turned a little to show its side, and its
// bounding sphere this share of half the view's height across.
constexpr float kHeldDistance = 0.6f;
constexpr glm::vec2 kHeldPlace{0.55f, -0.62f};
constexpr float kHeldTurnDegrees = -25.0f;
constexpr float kHeldTiltDegrees = 12.0f;
constexpr float kHeldShare = 0.3f;

// The camera's placement without scale: eye space to world.
glm::mat4 EyeToWorld(const CameraView& view) {
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(view.right, 0.0f);
  m[1] = glm::vec4(view.up, 0.0f);
  m[2] = glm::vec4(view.forward, 0.0f);
  m[3] = glm::vec4(view.position, 1.0f);
  return m;
}

// Moves every carried mesh, together, from where it hangs to the lower right of the view, at a
// size that reads as an item in the hand wherever the scene puts the carry point.
void PlaceHeld(const CameraView& view, std::vector<MeshDraw>& meshes) {
  const glm::mat4 eyeToWorld = EyeToWorld(view);
  const glm::mat4 worldToEye = glm::affineInverse(eyeToWorld);
  glm::vec3 low(1e30f), high(-1e30f);
  bool any = false;
  for (const MeshDraw& draw : meshes) {
    if (!draw.held) continue;
    any = true;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 unit(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
      const glm::vec3 eye(worldToEye * draw.model * glm::vec4(unit, 1.0f));
      low = glm::min(low, eye);
      high = glm::max(high, eye);
    }
  }
  if (!any) return;
  const float halfHeight = kHeldDistance * std::tan(glm::radians(view.fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * view.viewport.x / view.viewport.y;
  const float radius = std::max(glm::length(high - low) * 0.5f, 1e-3f);
  const float scale = kHeldShare * std::min(halfHeight, halfWidth) / radius;
  const glm::vec3 target(kHeldPlace.x * halfWidth, kHeldPlace.y * halfHeight, kHeldDistance);
  glm::mat4 place = glm::translate(glm::mat4(1.0f), target);
  place = glm::rotate(place, glm::radians(kHeldTiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
  place = glm::rotate(place, glm::radians(kHeldTurnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
  place = glm::scale(place, glm::vec3(scale));
  place = glm::translate(place, -(low + high) * 0.5f);
  const glm::mat4 remap = eyeToWorld * place * worldToEye;
  for (MeshDraw& draw : meshes)
    if (draw.held) {
      draw.model = remap * draw.model;
      draw.scale = ScaleOf(draw.model);
    }
}

// ---- Sprites, particles and text -------------------------------------------------------------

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

void AddText(const Object& object, const TextMesh& text, DrawList& out) {
  if (text.text.empty() || text.size <= 0.0f) return;
  out.texts.push_back({object.WorldMatrix(), text.text, text.color, text.size, text.width});
}

}  // namespace

// ---- The frame -------------------------------------------------------------------------------

void CollectDraws(const World& world, const CameraView& view, double seconds, MeshKinds& meshes,
                  MotionTracker& motions, DrawList& out) {
  meshes.Use(world.Assets());
  out.meshes.clear();
  out.outlines.clear();
  out.sprites.clear();
  out.particles.clear();
  out.texts.clear();
  for (const auto& owned : world.Objects()) {
    const Object& object = *owned;
    if (object.IsDestroyed() || !object.ActiveInScene()) continue;
    for (const auto& component : object.Components()) {
      if (!component->Enabled()) continue;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
        AddMesh(object, *mesh, view, seconds, meshes, motions, out);
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
        AddSprite(object, *sprite, view, out);
      } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
        if (particles->IsPlaying()) AddParticles(object, *particles, out);
      } else if (const auto* text = dynamic_cast<const TextMesh*>(component.get())) {
        AddText(object, *text, out);
      }
    }
  }
  PlaceHeld(view, out.meshes);
}

}  // namespace ih::desktop
