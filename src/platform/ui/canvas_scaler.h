#pragma once

#include <array>

#include "platform/scene/node.h"

namespace kerflop {

/// Scales the screen canvas on its node, so that a layout made for one resolution suits all.
class CanvasScaler final : public Component {
 public:
  enum class Mode {
    Match,   ///< Follows the screen's width, its height or a blend of the two.
    Expand,  ///< The reference always fits; the canvas is wider or taller than it.
  };
  friend constexpr auto EnumNames(Mode) { return std::array{"match", "expand"}; }

  Vec2 referenceResolution{1920, 1080};
  Mode mode = Mode::Match;
  float match = 0;  ///< 0 for the width, 1 for the height.

  /// Screen pixels for one canvas unit.
  float Scale() const;

  /// The `match` that gives this scale on this screen, in either mode.
  float EffectiveMatch() const;

  void Describe(Fields& fields) override;

 private:
  Vec2 ScreenOverReference() const;
};

}  // namespace kerflop
