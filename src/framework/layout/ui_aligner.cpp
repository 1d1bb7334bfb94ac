/*
 * Turns text expressions into the position, size and insets of a UI rectangle. `Measure` collects
 * the variables, `Substituted` writes their values into the text and `Eval` computes the result.
 * `Align` does this for each pair of expressions, applies what it got and removes the component.
 * `SetStringParameters` goes the other way, from the present rectangle to expressions.
 */
#include "framework/layout/ui_aligner.h"

#include <array>
#include <limits>
#include <optional>

#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr Vec2 kNoSize{std::numeric_limits<float>::quiet_NaN()};

struct Variable {
  std::string_view name;
  float value;
};

using Variables = std::array<Variable, 8>;

Vec2 SpriteSizeOf(const Node& node) {
  const Ref<Image> image = node.Get<Image>();
  return image && image->sprite ? image->sprite->PixelSize() : kNoSize;
}

// Keeps the picture's proportions: a 50 by 50 picture in a 200 by 100 frame would need a height of
// 200 at full width, so the height limits it and the result is 100 by 100.
Vec2 FittedInto(Vec2 frame, Vec2 picture) {
  const float heightAtFullWidth = picture.y * frame.x / picture.x;
  // Without this test a missing picture would fail the comparison below and still return the
  // frame's height as if it were a real measure.
  if (std::isnan(heightAtFullWidth)) return kNoSize;
  if (frame.y >= heightAtFullWidth) return {frame.x, heightAtFullWidth};
  return {picture.x * frame.y / picture.y, frame.y};
}

Variables Measure(const Node& node, Vec2 canvas) {
  const Ref<Node> above = node.Parent();
  const bool hasUiParent = above && above->GetAbove<RectTransform>();
  const Vec2 parent = hasUiParent ? RectTransform::AreaOf(*above).Size() : kNoSize;
  const Vec2 shown = hasUiParent ? FittedInto(parent, SpriteSizeOf(*above)) : kNoSize;
  const Vec2 sprite = SpriteSizeOf(node);
  return {{{"pw", parent.x},
           {"ph", parent.y},
           {"cw", canvas.x},
           {"ch", canvas.y},
           {"sw", sprite.x},
           {"sh", sprite.y},
           {"dh", shown.y},
           {"dw", shown.x}}};
}

// Plain text replacement: with `cw` at 812.5, "cw * 0.5 - 20" becomes "812.5 * 0.5 - 20". A
// variable without a value is written as "NaN".
std::string Substituted(std::string expression, const Variables& variables) {
  for (const auto& [name, value] : variables) {
    const std::string text = std::isnan(value) ? "NaN" : fmt::format("{}", value);
    for (auto at = expression.find(name); at != std::string::npos; at = expression.find(name, at + text.size())) {
      expression.replace(at, name.size(), text);
    }
  }
  return expression;
}

}  // namespace

void UIAligner::Align() {
  Contemplator::Verbose("UIAligner: Aligning " + GetNode().name);
  const Ref<RectTransform> canvas = GetCanvasRectTransformInAncestors(GetNode());
  const Ref<RectTransform> rect = Get<RectTransform>();
  // With nothing to align against, the component still removes itself and leaves the rectangle as
  // it is.
  if (!canvas || !rect) return Destroy(*this);

  const Variables variables = Measure(GetNode(), canvas->SizeDelta());
  const auto evaluate = [&variables](const std::string& x, const std::string& y, Vec2 value) -> std::optional<Vec2> {
    // A pair that is blank on both axes gives no value, so its setter is skipped. If one is blank,
    // that axis keeps the number passed in.
    if (Supporter::IsStrNull(x) && Supporter::IsStrNull(y)) return {};
    if (!Supporter::IsStrNull(x)) value.x = Eval(Substituted(x, variables));
    if (!Supporter::IsStrNull(y)) value.y = Eval(Substituted(y, variables));
    return value;
  };
  // All four pairs are evaluated before the first setter runs, so a throwing expression leaves the
  // rectangle untouched.
  const auto position = evaluate(posX, posY, rect->AnchoredPosition());
  const auto size = evaluate(width, height, rect->SizeDelta());
  const auto lowerInsets = evaluate(left, bottom, rect->OffsetMin());
  // The sign is flipped here and again on writing, so that a positive `right` or `top` moves the
  // edge inwards: 20 becomes an offset of -20.
  const auto upperInsets = evaluate(right, top, -rect->OffsetMax());

  if (position) rect->SetAnchoredPosition(*position);
  if (size) rect->SetSizeDelta(*size);
  if (lowerInsets) rect->SetOffsetMin(*lowerInsets);
  if (upperInsets) rect->SetOffsetMax(-*upperInsets);
  Destroy(*this);
}

Ref<RectTransform> UIAligner::GetCanvasRectTransformInAncestors(const Node& a) {
  const Ref<Canvas> canvas = a.GetAbove<Canvas>();
  return canvas ? canvas->Get<RectTransform>() : nullptr;
}

void UIAligner::SetStringParameters() {
  const Ref<RectTransform> canvas = GetCanvasRectTransformInAncestors(GetNode());
  const Ref<RectTransform> rect = Get<RectTransform>();
  if (!canvas || !rect) return;

  // An x of 200 on a canvas 800 wide is written as "(cw) * (0.25)", which gives 250 on a canvas
  // 1000 wide.
  const auto write = [canvasSize = canvas->SizeDelta()](std::string& x, std::string& y, Vec2 value) {
    x = fmt::format("(cw) * ({})", value.x / canvasSize.x);
    y = fmt::format("(ch) * ({})", value.y / canvasSize.y);
  };
  write(posX, posY, rect->AnchoredPosition());
  write(width, height, rect->SizeDelta());
  write(left, bottom, rect->OffsetMin());
  write(right, top, -rect->OffsetMax());
}

void UIAligner::ClearStringParameters() {
  for (std::string* expression : {&posX, &posY, &width, &height, &left, &right, &bottom, &top}) expression->clear();
}

void UIAligner::Describe(Fields& fields) {
  LayoutStep::Describe(fields);
  fields.Add("posX", posX);
  fields.Add("posY", posY);
  fields.Add("width", width);
  fields.Add("height", height);
  fields.Add("left", left);
  fields.Add("right", right);
  fields.Add("bottom", bottom);
  fields.Add("top", top);
}

}  // namespace kerflop::inline Lumenkit
