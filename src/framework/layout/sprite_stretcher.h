#pragma once

#include <array>

#include "framework/layout/layout_step.h"

namespace kerflop::inline Lumenkit {

/// Scales its node, once, so that its sprite fills the main camera's view less a padding.
class SpriteStretcher final : public LayoutStep {
 public:
  enum class PreserveAspectMode {
    FIT,   ///< The whole sprite is visible.
    FILL,  ///< The whole view is covered.
  };
  friend constexpr auto EnumNames(PreserveAspectMode) { return std::array{"FIT", "FILL"}; }

  bool preserveAspect = false;
  PreserveAspectMode preserveAspectMode = PreserveAspectMode::FIT;

  /// The paddings are percentages of the view. Otherwise they are screen pixels, and world units once it has acted.
  bool percentage = false;
  float widthPadding = 0;   ///< Left and right, each.
  float heightPadding = 0;  ///< Top and bottom, each.

  void Describe(Fields& fields) override;

 private:
  void LayOut() override;
};

}  // namespace kerflop::inline Lumenkit
