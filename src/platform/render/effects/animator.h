#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/curve.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Plays one of a few named, looping animations on the poses of nodes, on game time.
class Animator final : public Component {
 public:
  /// What one node does in the course of a loop. Position and rotation are added to the local pose that it has at rest,
  /// and scale multiplies it; what has no curve is left alone.
  struct Track {
    std::optional<Ref<Node>> node;  ///< The animator's own when left out.
    std::optional<Curve> x, y, rotation, scaleX, scaleY;

    void Describe(Fields& fields);
  };

  struct State {
    std::string name;
    float duration = 1;
    std::vector<Track> tracks;

    void Describe(Fields& fields);
  };

  std::vector<State> states;
  std::string defaultState;  ///< Plays until another is asked for. The first state when left out.
  bool randomStart = false;  ///< Enters each state somewhere in its loop, so that copies do not move in step.

  /// Changes state; the one that is playing just goes on. Throws for a name that it does not have.
  void Play(std::string_view name);

  /// The name of the state that is playing; empty before the first.
  std::string_view Playing() const { return current ? std::string_view(states[*current].name) : std::string_view(); }

  void Describe(Fields& fields) override;

 private:
  /// A node of the current state, and its local pose at rest.
  struct Rest {
    Ref<Node> node;
    Vec2 position;
    float rotation = 0;
    Vec2 scale;
  };

  void onStart() override;
  void onFrame() override;

  /// Poses the current state's nodes for that moment of its loop, or with none puts them back at rest.
  void Pose(std::optional<float> moment) const;

  std::optional<std::size_t> current;
  std::vector<Rest> rests;  ///< One for each track of the current state.
  float phase = 0;
};

}  // namespace kerflop
