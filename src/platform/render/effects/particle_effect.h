#pragma once

#include <optional>
#include <vector>

#include "platform/render/effects/particle_swarm.h"
#include "platform/render/renderer.h"

namespace kerflop {

/// Whether a call also goes to the effects on the nodes below.
enum class Children { Include, Skip };

/// Particles that leave all at once. In content: `20` at the start, or `[0.1, 20]` a tenth of a second in.
struct Burst {
  float time = 0;
  int count = 0;
};

void ReadValue(const Value& value, Burst& field);

/// Emits and draws small sprites, on game time. One effect is one kind of particle; an explosion is a node with a child
/// for each kind. While it has nothing to show it is neither stepped nor drawn, and disabling it clears it.
class ParticleEffect final : public Renderer {
 public:
  /// Winds on every effect that has something to do. The engine calls it once a frame, when all has moved.
  static void StepAll();

  ParticleStyle style;
  std::vector<Burst> bursts;
  float rate = 0;              ///< Particles a second.
  float rateOverDistance = 0;  ///< Particles for each unit that the node travels.
  float duration = 0;          ///< Of the emission, or of one round of it. It always lasts until the last burst.
  bool looping = false;
  bool playOnEnable = true;
  bool deactivateWhenFinished = false;  ///< Switches its node off once it, and all below it, have played out.
  bool screenSpace = false;             ///< For an effect on a screen canvas.
  int maxParticles = 300;

  /// Starts the emission afresh, unless it is looping already. The first particles leave from where the node is at the
  /// end of the frame. Does nothing while the effect is disabled or inactive.
  void Play(Children children = Children::Include);

  /// Ends the emission; the particles live on.
  void Stop(Children children = Children::Include);

  /// Removes the particles; the emission goes on.
  void Clear(Children children = Children::Include);

  /// Holds back or lets through what a playing effect would emit.
  void SetEmitting(bool value, Children children = Children::Include);
  bool IsEmitting() const { return emitting; }

  /// Adds particles now, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return playing; }

  /// True while it is playing or has particles.
  bool IsAlive(Children children = Children::Include) const;

  int ParticleCount() const { return swarm.Count(); }

  /// The longest that one of its own particles lives.
  float MaxLifetime() const { return style.lifetime.max; }

  Rect Bounds() const override { return swarm.Bounds(GetNode().World()); }
  bool IsScreenSpace() const override { return screenSpace; }
  void Draw(Painter& painter) override { swarm.Draw(painter, GetNode().World()); }
  void Describe(Fields& fields) override;

 private:
  void onEnable() override;
  void onDisable() override;

  void SetAwake(bool value);
  void Step(float seconds);
  void RunEmission(float seconds);
  void EmitStream(float seconds);
  void EmitBursts(float from, float to);

  ParticleSwarm swarm{style};
  std::optional<Vec2> lastPosition;
  float playTime = 0;
  float owed = 0;  ///< The fraction of a particle that the stream has yet to emit.
  bool emitting = true;
  bool playing = false;
  bool awake = false;
  bool listed = false;
};

}  // namespace kerflop
