#pragma once

#include <vector>

#include "platform/core/transform.h"
#include "platform/render/effects/particle_style.h"

namespace kerflop {

class Painter;

/// The living particles of one effect. `emitter` is always the world pose of the effect's node.
class ParticleSwarm {
 public:
  explicit ParticleSwarm(const ParticleStyle& style) : style(style) {}

  int Count() const { return static_cast<int>(particles.size()); }

  /// `age` lets a particle that was due earlier in the frame catch up, so a stream does not come in clumps.
  void Spawn(const Transform& emitter, float age);
  void Advance(const Transform& emitter, float seconds);
  void Clear() { particles.clear(); }

  Rect Bounds(const Transform& emitter) const;
  void Draw(Painter& painter, const Transform& emitter) const;

 private:
  /// Positions, velocities and sizes are in the style's space.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flutterPhase = 0;
    Color color;
    const Sprite* sprite = nullptr;  ///< Sprites loaded by path last as long as the launch.
  };

  Vec2 Gravity(const Transform& emitter) const;
  void Move(Particle& particle, Vec2 gravity, float seconds) const;
  Vec2 Extent(const Particle& particle) const;
  Transform Pose(const Particle& particle, const Transform& emitter) const;
  void DrawLayer(Painter& painter, const Transform& emitter, bool rims) const;

  const ParticleStyle& style;
  std::vector<Particle> particles;  ///< Oldest first, which is the order of drawing.
};

}  // namespace kerflop
