/*
 * Lays text out in a box and checks the line count, the font size, the decoded letters and whether
 * a repeated call does any work. The tests share one way of making a format, with a font size of
 * 40 as the upper limit, so a smaller result means that the text was shrunk to fit.
 */
#include "platform/ui/text_layout.h"

#include "ui_test.h"

namespace kerflop {
namespace {

class UiText : public UiTest {
 protected:
  static TextLayout::Format Box(Vec2 size, bool wrap) {
    return {.font = Font::Get(Font::Weight::Bold), .fontSize = 40, .area = {{}, size}, .wrap = wrap};
  }

  TextLayout layout;
};

TEST_F(UiText, StaysInsideItsBoxByWrappingAndShrinking) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
    int lines;
    bool shrunk;
  };
  for (const Case& c : {Case{"Play", {200, 50}, false, 1, false},
                        {"Недостаточно монет", {200, 50}, false, 1, true},
                        {"Недостаточно монет", {320, 100}, true, 2, false},
                        {"Недостаточно монет", {150, 100}, true, 2, true},
                        {"a\n\nb", {200, 60}, false, 3, true}}) {
    SCOPED_TRACE(c.text);
    layout.Set(c.text, Box(c.box, c.wrap));
    EXPECT_EQ(layout.LineCount(), c.lines);
    EXPECT_EQ(layout.FontSize() < 40, c.shrunk);
    for (const auto& letter : layout.Letters()) {
      // An advance is relative to the font size, so it is scaled before it is added to the pen;
      // this tests the far end of the letter.
      EXPECT_TRUE((Rect{{}, c.box}.Contains(letter.pen + kRight * letter.advance * layout.FontSize())));
    }
  }
}

TEST_F(UiText, DecodesUtf8AndSurvivesBrokenBytes) {
  // A stray continuation byte gives one "?". A lead byte without its follower gives one too and
  // keeps the "z", and the cut-off sequence at the end gives a single "?" for its two bytes.
  layout.Set("Я\x80€\xd0z\xe2\x82", Box({}, false));
  std::u32string codes;
  for (const auto& letter : layout.Letters()) codes += letter.code;
  EXPECT_EQ(codes, U"Я?€?z?");
}

TEST_F(UiText, IsLaidOutAgainOnlyWhenSomethingChanges) {
  EXPECT_TRUE(layout.Set("12", Box({90, 50}, false)));
  EXPECT_FALSE(layout.Set("12", Box({90, 50}, false)));
  EXPECT_TRUE(layout.Set("13", Box({90, 50}, false)));
  EXPECT_TRUE(layout.Set("13", Box({80, 50}, false)));
}

}  // namespace
}  // namespace kerflop
