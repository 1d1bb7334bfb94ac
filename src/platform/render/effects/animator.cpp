/*
 * Moves nodes along looping curves, relative to the local poses they had when the state was
 * entered. Play picks a state and records those poses, onFrame winds the phase on, and Pose writes
 * the sum to the nodes. `rests` runs parallel to the current state's tracks, so the two must
 * change together.
 */
#include "platform/render/effects/animator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {

void Animator::Track::Describe(Fields& fields) {
  fields.Add("node", node);
  fields.Add("x", x);
  fields.Add("y", y);
  fields.Add("rotation", rotation);
  fields.Add("scaleX", scaleX);
  fields.Add("scaleY", scaleY);
}

void Animator::State::Describe(Fields& fields) {
  fields.Add("name", name);
  fields.Add("duration", duration);
  fields.Add("tracks", tracks);
}

void Animator::Describe(Fields& fields) {
  fields.Add("states", states);
  fields.Add("defaultState", defaultState);
  fields.Add("randomStart", randomStart);
}

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find(states, name, &State::name);
  if (state == states.end()) throw std::invalid_argument(fmt::format("there is no animation '{}'", name));
  const auto index = static_cast<std::size_t>(state - states.begin());
  if (current == index) return;

  // Must come before `current` and `rests` change: it puts the old state's nodes back, so that the
  // poses recorded below are true rest poses and not a moment of the old animation.
  Pose(std::nullopt);
  current = index;
  phase = randomStart ? Random::Cosmetic().Range(0.0f, 1.0f) : 0;
  rests.clear();
  for (const Track& track : state->tracks) {
    const Ref<Node> node = track.node.value_or(GetNode());
    // A track without a living node still gets an entry, to keep the indexes in step with the
    // tracks.
    rests.push_back(node ? Rest{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Rest{});
  }
}

void Animator::onStart() {
  if (!current && !states.empty()) Play(defaultState.empty() ? states.front().name : defaultState);
}

void Animator::onFrame() {
  if (!current) return;
  const float duration = states[*current].duration;
  // The phase is a fraction of the loop: 0.9 plus 0.3 s of a 2 s loop is 1.05, which wraps to
  // 0.05. A duration of 0 holds it still.
  if (duration > 0) phase = std::fmod(phase + Time::Delta() / duration, 1.0f);
  Pose(phase);
}

void Animator::Pose(std::optional<float> moment) const {
  const auto sample = [&](const Curve& curve, float atRest) { return moment ? curve.At(*moment) : atRest; };
  for (std::size_t i = 0; i < rests.size(); ++i) {
    const Track& track = states[*current].tracks[i];
    const Rest& rest = rests[i];
    Node* node = rest.node.Get();
    if (!node) continue;
    // Each axis is written alone and the other read back, so an axis without a curve keeps what
    // other code gave it.
    if (track.x) node->SetLocalPosition({rest.position.x + sample(*track.x, 0), node->LocalPosition().y});
    if (track.y) node->SetLocalPosition({node->LocalPosition().x, rest.position.y + sample(*track.y, 0)});
    if (track.rotation) node->SetLocalRotation(rest.rotation + sample(*track.rotation, 0));
    if (track.scaleX) node->SetLocalScale({rest.scale.x * sample(*track.scaleX, 1), node->LocalScale().y});
    if (track.scaleY) node->SetLocalScale({node->LocalScale().x, rest.scale.y * sample(*track.scaleY, 1)});
  }
}

}  // namespace kerflop
