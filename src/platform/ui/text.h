#pragma once

#include <string>

#include "platform/ui/anchor.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_mesh.h"

namespace kerflop {

/// What the two text widgets share: UTF-8 text, set within the node's rectangle.
class TextGraphic : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  bool bold = false;

  /// Where in the rectangle the lines stand; only the anchor's `min` counts.
  Anchor align;

  /// Breaks lines at spaces. A line feed always breaks one.
  bool wrap = false;
  bool shrinkToFit = true;
  float lineSpacing = 1;

  // Both fade with the text. Their measures are canvas units, and shrink with it.
  float outline = 0;
  Color outlineColor{0.133f, 0.153f, 0.18f, 1};
  Vec2 shadow;
  Color shadowColor{0, 0, 0, 0.35f};

  void Draw(const Easel& easel) override;
  void Describe(Fields& fields) override;

 protected:
  TextGraphic() { blocksPointer = false; }

 private:
  TextLayout layout;
  TextMesh mesh;
};

/// The everyday text widget.
class Text final : public TextGraphic {};

/// The text widget for display lettering. It draws like `Text`, but a search for the one never finds the other.
class RichText final : public TextGraphic {};

}  // namespace kerflop
