#pragma once

#include <string>

#include "framework/layout/layout_step.h"
#include "platform/resources/expression.h"
#include "platform/ui/rect_transform.h"

namespace kerflop::inline Lumenkit {

/// Sets its rectangle from arithmetic such as "cw * 0.5 - 20", and then removes itself.
///
/// The variables are widths and heights: `cw`, `ch` of the canvas; `pw`, `ph` of the parent; `sw`, `sh` of its own
/// sprite; `dw`, `dh` of the parent's sprite, fitted into the parent. A blank expression leaves its measure alone.
class UIAligner final : public LayoutStep {
 public:
  std::string posX;
  std::string posY;
  std::string width;
  std::string height;

  // Insets from the anchor box. They win over the position and the size.
  std::string left;
  std::string right;
  std::string bottom;
  std::string top;

  /// Throws, having changed nothing, when an expression is faulty or uses a variable that has no value here.
  void Align();

  static float Eval(const std::string& expression) { return static_cast<float>(table(expression)); }
  static Ref<RectTransform> GetCanvasRectTransformInAncestors(const Node& a);

  /// For authoring: writes expressions that give the present layout, in proportion to the canvas.
  void SetStringParameters();
  void ClearStringParameters();

  void Describe(Fields& fields) override;

 private:
  /// The evaluator that all aligners share.
  static constexpr auto& table = EvaluateExpression;

  void LayOut() override { Align(); }
};

}  // namespace kerflop::inline Lumenkit
