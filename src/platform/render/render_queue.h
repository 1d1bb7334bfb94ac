#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"

namespace kerflop {

/// The renderers that are running, and the order in which those in view are drawn.
class RenderQueue {
 public:
  enum class Space { World, Screen };

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  /// Draws those of that space which the painter can see, from back to front, leaving out those that one drawn later
  /// hides.
  void Draw(Space space, Painter& painter);

  /// True when a renderer on the screen hides all of the world.
  bool IsWorldHidden() const;

 private:
  struct Member {
    Renderer* renderer;
    std::uint64_t arrival;
  };

  struct Visible {
    int sortingOrder;
    float nearness;
    int hierarchyOrder;
    std::uint64_t arrival;  ///< Settles the order of several on one node.
    Ref<Renderer> renderer;
  };

  std::vector<Member> members;
  std::vector<Visible> visible;
  std::uint64_t arrivals = 0;
};

}  // namespace kerflop
