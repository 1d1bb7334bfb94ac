/*
 * Runs the emission of particle effects and decides when each is awake. Play or Emit wakes an
 * effect, which puts it on the launch's list; StepAll then steps the listed ones, moving the
 * particles first and emitting new ones after. An effect goes back to sleep once it neither plays
 * nor has particles. Calls that include children walk the nodes below and give each effect there a
 * call of its own.
 */
#include "platform/render/effects/particle_effect.h"

#include "platform/core/clock.h"

namespace kerflop {
namespace {

/// The effects that are stepped. One that has gone to sleep stays listed until the end of the next step.
struct AwakeEffects {
  std::vector<Ref<ParticleEffect>> effects;
};

template <class Visit>
void VisitBelow(const Node& node, Children children, const Visit& visit) {
  if (children == Children::Skip) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const auto effect = node.Child(i).Get<ParticleEffect>()) visit(*effect);
    // The walk does all the descending, so visitors pass Children::Skip on; otherwise deeper
    // effects would be visited repeatedly.
    VisitBelow(node.Child(i), children, visit);
  }
}

}  // namespace

void ReadValue(const Value& value, Burst& field) {
  if (value.IsScalar()) {
    // A bare `20` becomes time 0, count 20.
    field = {0, value.AsInt()};
    return;
  }
  const auto items = value.AsList();
  if (items.size() != 2 || items[0].AsFloat() < 0) value.Fail("expected a count or [time, count]");
  field = {items[0].AsFloat(), items[1].AsInt()};
}

void ParticleEffect::Describe(Fields& fields) {
  Renderer::Describe(fields);
  style.Describe(fields);
  fields.Add("bursts", bursts);
  fields.Add("rate", rate);
  fields.Add("rateOverDistance", rateOverDistance);
  fields.Add("duration", duration);
  fields.Add("looping", looping);
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("emitting", emitting);
  fields.Add("deactivateWhenFinished", deactivateWhenFinished);
  fields.Add("screenSpace", screenSpace);
  fields.Add("maxParticles", maxParticles);
}

void ParticleEffect::Play(Children children) {
  VisitBelow(GetNode(), children, [](ParticleEffect& effect) { effect.Play(Children::Skip); });
  // Comes after the children, so a disabled parent still passes the call on. A one-shot that is
  // playing starts over; a loop is left undisturbed.
  if (!IsRunning() || (playing && looping)) return;
  playing = true;
  playTime = 0;
  owed = 0;
  // Forgets the old position, or the distance moved since the last emission would count as travel.
  lastPosition.reset();
  SetAwake(true);
}

void ParticleEffect::Stop(Children children) {
  VisitBelow(GetNode(), children, [](ParticleEffect& effect) { effect.Stop(Children::Skip); });
  playing = false;
}

void ParticleEffect::Clear(Children children) {
  VisitBelow(GetNode(), children, [](ParticleEffect& effect) { effect.Clear(Children::Skip); });
  swarm.Clear();
}

void ParticleEffect::SetEmitting(bool value, Children children) {
  VisitBelow(GetNode(), children, [value](ParticleEffect& effect) { effect.emitting = value; });
  emitting = value;
}

bool ParticleEffect::IsAlive(Children children) const {
  bool alive = playing || swarm.Count() > 0;
  VisitBelow(GetNode(), children, [&](const ParticleEffect& effect) { alive |= effect.IsAlive(Children::Skip); });
  return alive;
}

void ParticleEffect::Emit(int count) {
  if (!IsRunning()) return;
  for (int i = 0; i < count && swarm.Count() < maxParticles; ++i) swarm.Spawn(GetNode().World(), 0);
  SetAwake(true);
}

void ParticleEffect::onEnable() {
  if (playOnEnable) Play(Children::Skip);
}

void ParticleEffect::onDisable() {
  playing = false;
  swarm.Clear();
  SetAwake(false);
}

void ParticleEffect::SetAwake(bool value) {
  // Keeps the base hooks paired: they run only on a real change, however often this is called.
  if (awake == value) return;
  awake = value;
  if (!awake) return Renderer::onDisable();
  Renderer::onEnable();
  // `listed` can outlast `awake`, so an effect that sleeps and wakes before the list is swept is
  // not added twice.
  if (!std::exchange(listed, true)) Launch::State<AwakeEffects>().effects.emplace_back(this);
}

void ParticleEffect::StepAll() {
  auto& effects = Launch::State<AwakeEffects>().effects;
  // By index: deactivating a finished effect runs hooks, which may play others.
  for (std::size_t i = 0; i < effects.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
    ParticleEffect* effect = effects[i].Get();
    if (effect && effect->awake) Guarded(effect, [&] { effect->Step(Time::Delta()); });
  }
  // Sweeping only after the loop keeps its indexes valid. An effect that woke again meanwhile
  // stays listed.
  std::erase_if(effects, [](const Ref<ParticleEffect>& effect) {
    if (effect) effect->listed = effect->awake;
    return !effect || !effect->listed;
  });
}

void ParticleEffect::Step(float seconds) {
  // Goes before the emission, since Spawn has already aged new particles by their lateness and
  // they would otherwise move twice.
  swarm.Advance(GetNode().World(), seconds);
  if (playing) RunEmission(seconds);

  if (IsAlive(deactivateWhenFinished ? Children::Include : Children::Skip)) return;
  SetAwake(false);
  if (deactivateWhenFinished) GetNode().SetActive(false);
}

void ParticleEffect::RunEmission(float seconds) {
  const float from = playTime;
  playTime += seconds;
  // A one-shot streams only up to its duration: with 1 s, a step of 0.1 from 0.95 emits for 0.05.
  EmitStream(looping ? seconds : std::clamp(duration - from, 0.0f, seconds));
  EmitBursts(from, playTime);

  float end = duration;
  for (const Burst& burst : bursts) end = std::max(end, burst.time);
  // Exactly at the end it plays on, because a burst due at that very time falls into the next
  // step's window.
  if (playTime <= end) return;
  if (!looping) {
    playing = false;
  } else if (end > 0) {
    // With an end of 1, a time of 1.05 wraps to 0.05, and the bursts in that first stretch of the
    // new round go out at once.
    playTime = std::fmod(playTime, end);
    EmitBursts(0, playTime);
  }
}

void ParticleEffect::EmitStream(float seconds) {
  const Transform& now = GetNode().World();
  // Updated even while emission is held back, so the distance covered meanwhile is not made up for
  // later.
  const Vec2 before = std::exchange(lastPosition, now.position).value_or(now.position);
  if (!emitting || seconds <= 0) return;

  // Each particle leaves from where the node was when it fell due, so a fast emitter draws an even line.
  const float due = rate * seconds + rateOverDistance * Distance(before, now.position);
  // With 0.5 owed and 2 due, 2.5 are owed: particles leave at lateness 0.75 and 0.25, and 0.5
  // carries over. The carry stays below 1, which keeps lateness below 1 too.
  owed += due;
  Transform emitter = now;
  for (int room = maxParticles - swarm.Count(); owed >= 1 && room > 0; --room) {
    const float lateness = --owed / due;
    emitter.position = Lerp(now.position, before, lateness);
    swarm.Spawn(emitter, lateness * seconds);
  }
  // Whole particles that found no room are dropped, not saved for a later flood.
  owed -= std::floor(owed);
}

void ParticleEffect::EmitBursts(float from, float to) {
  for (const Burst& burst : bursts) {
    // The window leaves out its end, so a burst on the border of two steps goes off once.
    if (emitting && burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

}  // namespace kerflop
