/*
 * Breaks a text into lines and gives each visible letter a pen position in canvas units. Set
 * measures the letters, looks for a size at which the lines fit, and then places them; the order
 * matters, since the line breaks depend on the size and the pens on both. Advances and line widths
 * are kept in ems, so a smaller size needs new breaks but no new measuring.
 */
#include "platform/ui/text_layout.h"

#include <bit>
#include <limits>

namespace kerflop {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Shrinking in steps keeps the sizes few, and with them the glyphs to rasterise.
constexpr float kShrinkStep = 0.95f;
// After 60 steps the size is below 5% of the first, and the text is set even if it still does not
// fit.
constexpr int kMostShrinkSteps = 60;

/// Takes one letter off the front of a UTF-8 text. Malformed bytes become question marks.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and starts the next letter.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

float LimitOf(float side) { return side > 0 ? side : kNoLimit; }

}  // namespace

bool TextLayout::Set(std::string_view newText, const Format& newFormat) {
  if (newText == text && newFormat == format) return false;
  text = newText;
  format = newFormat;
  Measure();
  Fit();
  PlaceLetters();
  return true;
}

void TextLayout::Measure() {
  letters.clear();
  for (std::string_view rest = text; !rest.empty();) {
    char32_t code = TakeLetter(rest);
    if (code < ' ' && code != '\n') code = ' ';
    // Kerning goes into the advance of the letter before, so that a line's width is a plain sum.
    if (!letters.empty()) letters.back().advance += format.font->Kerning(letters.back().code, code);
    letters.push_back({code, format.font->Advance(code)});
  }
}

void TextLayout::Fit() {
  const Vec2 room{LimitOf(format.area.Size().x), LimitOf(format.area.Size().y)};
  fontSize = format.fontSize;
  for (int step = 0;; ++step) {
    BreakLines(format.wrap ? room.x / fontSize : kNoLimit);
    const Vec2 needed = Vec2(std::ranges::max(lines, {}, &Line::width).width, FirstToLastBaseline() + 1) * fontSize;
    if (!format.shrinkToFit || (needed.x <= room.x && needed.y <= room.y) || step == kMostShrinkSteps) return;
    fontSize *= kShrinkStep;
  }
}

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  Line line;
  Line upToLastSpace;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    if (code == ' ') upToLastSpace = line;
    // The last space counts only if letters of this line stand before it, so a word wider than the
    // limit runs over. With letters of 1 em and a limit of 4, "ab cd" overflows at d, falls back
    // to "ab" and resumes at c.
    const bool overflows = line.width + letters[i].advance > maxWidth && upToLastSpace.end > line.begin;
    if (code == '\n' || overflows) {
      lines.push_back(code == '\n' ? line : upToLastSpace);
      i = lines.back().end;  // The line feed or the space belongs to neither line.
      line = {i + 1, i + 1, 0};
    } else {
      line.end = i + 1;
      line.width += letters[i].advance;
    }
  }
  lines.push_back(line);
}

float TextLayout::FirstToLastBaseline() const {
  return static_cast<float>(lines.size() - 1) * format.font->LineHeight() * format.lineSpacing;
}

void TextLayout::PlaceLetters() {
  // A line counts as one em high with its capitals in the middle, so centred text looks centred.
  const Vec2 room = format.area.Size();
  const float height = (FirstToLastBaseline() + 1) * fontSize;
  const float top = format.area.min.y + (room.y - height) * format.align.y + height;
  // With capitals of 0.7 em the baseline lies 0.85 em below the top, which leaves 0.15 em both
  // above and below them.
  float baseline = top - (1 + format.font->CapHeight()) / 2 * fontSize;

  for (const Line& line : lines) {
    float x = format.area.min.x + (room.x - line.width * fontSize) * format.align.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      letters[i].pen = {x, baseline};
      x += letters[i].advance * fontSize;
    }
    baseline -= format.font->LineHeight() * format.lineSpacing * fontSize;
  }
  // Has to come last: the lines index into the letters with the spaces and line feeds still among
  // them.
  std::erase_if(letters, [](const Letter& letter) { return letter.code <= ' '; });
}

}  // namespace kerflop
