/*
 * Registers the camera, mesh, sprite, animation, line, particle and trail types with `Templates`,
 * all from one function that has to be called before `Templates` learns of them from here.
 */
#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/effects/animator.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterRenderComponents() {
  Templates::Register<Camera, MeshFilter, MeshRenderer, SpriteRenderer>();
  Templates::Register<Animator, LineRenderer, ParticleEffect, TrailRenderer>();
}

}  // namespace kerflop
