#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/font.h"

namespace kerflop {

/// Where each letter of a text stands, in canvas units, whatever the screen's resolution.
class TextLayout {
 public:
  struct Format {
    Font* font = nullptr;
    float fontSize = 0;
    Rect area;  ///< A side without length sets no limit.
    Vec2 align;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrinkToFit = true;

    bool operator==(const Format&) const = default;
  };

  struct Letter {
    char32_t code = 0;
    float advance = 0;  ///< In ems, with the kerning towards the next one.
    Vec2 pen;
  };

  /// False when it was laid out just so already, which costs a comparison and no more.
  bool Set(std::string_view newText, const Format& newFormat);

  std::span<const Letter> Letters() const { return letters; }
  Font& GetFont() const { return *format.font; }
  int LineCount() const { return static_cast<int>(lines.size()); }

  /// After shrinking.
  float FontSize() const { return fontSize; }

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< In ems.
  };

  void Measure();
  void Fit();
  void BreakLines(float maxWidth);
  float FirstToLastBaseline() const;
  void PlaceLetters();

  std::string text;
  Format format;
  float fontSize = 0;
  std::vector<Letter> letters;
  std::vector<Line> lines;
};

}  // namespace kerflop
