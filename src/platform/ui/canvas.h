#pragma once

#include <array>
#include <span>

#include "platform/render/renderer.h"

namespace kerflop {

/// Draws the graphics on and below its node, in hierarchy order. A canvas inside another lives in the same space, but
/// is sorted by its own order.
///
/// The outermost screen canvas owns its node's position and scale: it covers the screen, and its world unit is the
/// screen pixel, counted from the bottom left. Animate the nodes below it.
class Canvas final : public Renderer {
 public:
  enum class Space { Screen, World };
  friend constexpr auto EnumNames(Space) { return std::array{"screen", "world"}; }

  /// The enabled ones.
  static std::span<const Ref<Canvas>> All();

  Space space = Space::Screen;

  /// True for the outermost screen canvas.
  bool CoversScreen() const;

  /// Puts the node of such a canvas over the screen, and gives the screen's rectangle in its units.
  Rect FitToScreen();

  /// Between screen pixels and the world that its nodes stand in.
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  /// Its topmost node that blocks the pointer at that pixel.
  Ref<Node> NodeAt(Vec2 pixel) const;

  Rect Bounds() const override;
  bool IsScreenSpace() const override { return Outermost().space == Space::Screen; }
  bool HidesAllBehind() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  const Canvas& Outermost() const;
};

}  // namespace kerflop
