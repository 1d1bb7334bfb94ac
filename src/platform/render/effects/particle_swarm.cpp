/*
 * Simulates and draws the particles of one effect. Spawn rolls a particle from the style and moves
 * it to its age, Advance moves all and drops the expired, and Draw turns each into a posed sprite.
 * World-space particles are converted once, at birth, and then ignore the node's movement; local
 * ones stay in the node's space and are converted for drawing and bounds. The style is held by
 * reference, so most changes to it affect living particles too.
 */
#include "platform/render/effects/particle_swarm.h"

#include "platform/core/random.h"
#include "platform/render/painter.h"

namespace kerflop {
namespace {

constexpr std::string_view kDefaultSprite = "Art/particles#dot";

/// Paper seen edge-on still shows this much of its height.
constexpr float kThinnestFlutter = 0.15f;

/// A rim is never wider than this part of its particle, so the two shrink away together.
constexpr float kWidestRim = 0.2f;

// The geometric mean of both axes, without sign: a scale of 2 by -8 gives 4.
float UniformScale(const Transform& transform) { return std::sqrt(std::abs(transform.scale.x * transform.scale.y)); }

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // Callers check for an empty list first; there would be nothing to pick.
  return choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSwarm::Spawn(const Transform& emitter, float age) {
  RandomSource& random = Random::Cosmetic();
  const auto within = [&](float width) { return random.Range(-width / 2, width / 2); };

  Particle particle{
      .position = random.InsideUnitCircle() * style.radius,
      .velocity = DirectionOf(style.direction + within(style.spread)),
      .lifetime = style.lifetime.Draw(),
      .size = style.size.Draw(),
      .rotation = style.rotation.Draw(),
      .spin = style.spin.Draw(),
      .flutterPhase = random.Range(0.0f, kPi),
      .color = style.colors.empty() ? kWhite : AnyOf(style.colors),
      .sprite = style.sprites.empty() ? Sprite::Load(kDefaultSprite).get() : AnyOf(style.sprites).get(),
  };
  // A lifetime above the age is also what keeps the later divisions by lifetime from dividing by
  // zero.
  if (!particle.sprite || particle.lifetime <= age) return;
  particle.position += Vec2{within(style.box.x), within(style.box.y)};
  particle.velocity *= style.speed.Draw();

  if (style.space == Space::World) {
    particle.position = emitter.PointToWorld(particle.position);
    particle.velocity = emitter.VectorToWorld(particle.velocity);
    particle.size *= UniformScale(emitter);
  }
  // Also sets the age, which starts at 0.
  Move(particle, Gravity(emitter), age);
  particles.push_back(particle);
}

void ParticleSwarm::Advance(const Transform& emitter, float seconds) {
  const Vec2 gravity = Gravity(emitter);
  for (Particle& particle : particles) Move(particle, gravity, seconds);
  // Keeps the order of the survivors, on which the drawing order rests.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec2 ParticleSwarm::Gravity(const Transform& emitter) const {
  const Vec2 inWorld = -kUp * (style.gravity * UniformScale(emitter));
  // Offsetting from the emitter's own position turns a world displacement into a local one.
  return style.space == Space::World ? inWorld : emitter.PointToLocal(emitter.position + inWorld);
}

void ParticleSwarm::Move(Particle& particle, Vec2 gravity, float seconds) const {
  const Vec2 before = particle.velocity;
  particle.velocity = (before + gravity * seconds) * std::exp(-style.drag * seconds);
  // Uses the mean of the old and new velocity. Without drag, a pull of 10 for 0.1 s from rest
  // gives speed 1 and 0.05 units of travel, the exact result at any frame rate.
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

Vec2 ParticleSwarm::Extent(const Particle& particle) const {
  const Vec2 pixels = particle.sprite->PixelSize();
  // `size` sets the width and the sprite's proportions the height: 0.3 with a 64 by 32 sprite
  // gives 0.3 by 0.15.
  Vec2 extent = pixels * (particle.size / pixels.x);
  if (style.stretch > 0) extent.x += Length(particle.velocity) * style.stretch;
  if (style.flutter > 0) {
    // The absolute cosine repeats every pi, hence the factor here and the range of the starting
    // phase.
    extent.y *=
        std::max(std::abs(std::cos(particle.flutterPhase + particle.age * style.flutter * kPi)), kThinnestFlutter);
  }
  return extent * std::max(style.sizeOverLife.At(particle.age / particle.lifetime), 0.0f);
}

Transform ParticleSwarm::Pose(const Particle& particle, const Transform& emitter) const {
  const bool aligned = style.align || style.stretch > 0;
  Transform pose{.position = particle.position,
                 .rotation = particle.rotation + (aligned ? AngleOf(particle.velocity) : 0)};
  if (style.space == Space::Local) {
    pose.position = emitter.PointToWorld(pose.position);
    // Turning the direction, not the angle, keeps it right under a mirrored node; the negative
    // scale below flips the picture to match.
    pose.rotation = AngleOf(emitter.VectorToWorld(DirectionOf(pose.rotation)));
    pose.scale = Vec2(1, emitter.IsMirrored() ? -1 : 1) * UniformScale(emitter);
  }
  pose.right = DirectionOf(pose.rotation);
  return pose;
}

Rect ParticleSwarm::Bounds(const Transform& emitter) const {
  if (particles.empty()) return {emitter.position, emitter.position};
  Rect bounds{particles.front().position, particles.front().position};
  float reach = 0;
  for (const Particle& particle : particles) {
    bounds = bounds.Including(particle.position);
    // Half the diagonal plus the widest rim: a 3 by 4 particle reaches 3.5, while its rimmed
    // corner lies at about 3.34.
    reach = std::max(reach, Length(Extent(particle)) * (0.5f + kWidestRim));
  }
  bounds = bounds.Expanded(reach);
  return style.space == Space::World ? bounds : emitter.BoundsToWorld(bounds);
}

void ParticleSwarm::Draw(Painter& painter, const Transform& emitter) const {
  // All rims go below all bodies, so where particles overlap only the outer rim shows.
  if (style.outline > 0) DrawLayer(painter, emitter, true);
  DrawLayer(painter, emitter, false);
}

void ParticleSwarm::DrawLayer(Painter& painter, const Transform& emitter, bool rims) const {
  // Local particles get the node's scale from Pose, so scaling here too would count it twice.
  const float outline = style.outline * (style.space == Space::World ? UniformScale(emitter) : 1);
  for (const Particle& particle : particles) {
    Vec2 extent = Extent(particle);
    Color color = particle.color * style.colorOverLife.At(particle.age / particle.lifetime);
    if (rims) {
      extent += 2 * std::min(outline, kWidestRim * std::min(extent.x, extent.y));
      color = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    }
    painter.DrawSprite(*particle.sprite, Pose(particle, emitter), Rect::Around({}, extent), color);
  }
}

}  // namespace kerflop
