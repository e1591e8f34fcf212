/*
 * Enters the render component types in the given registry, one Register call per type. The list is
 * written by hand, so a new component type needs its own call here and its header included above.
 */
#include "platform/render/render_components.h"

#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace ih {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshRenderer>();
  registry.Register<SpriteRenderer>();
  registry.Register<TextMesh>();
  registry.Register<Camera>();
  registry.Register<ParticleSystem>();
  registry.Register<AudioSource>();
  registry.Register<Animator>();
  registry.Register<Highlight>();
  registry.Register<Outline>();
}

}  // namespace ih
