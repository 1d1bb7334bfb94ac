#pragma once

#include "platform/scene/node.h"

namespace kerflop {

class Painter;

/// A component that shows something while it is enabled. The world is drawn first and the screen over it; within each,
/// by sorting order, then z (greater is behind), then hierarchy.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  /// Holds all that it draws, in the world. What lies outside the view is not drawn.
  virtual Rect Bounds() const = 0;

  /// False when there is nothing to see, which saves even finding its bounds.
  virtual bool HasAnythingToShow() const { return true; }

  virtual bool IsScreenSpace() const { return false; }

  /// True when what it draws first hides the whole screen, so that nothing drawn before it could be seen.
  virtual bool HidesAllBehind() const { return false; }
  virtual void Draw(Painter& painter) = 0;

  void Describe(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderQueue;

  static constexpr int kUnlisted = -1;
  int placeInQueue = kUnlisted;
};

}  // namespace kerflop
