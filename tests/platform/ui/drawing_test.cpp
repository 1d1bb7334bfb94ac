/*
 * Draws small scenes and judges them by the pixels of a captured picture. The fixture lays a black
 * backdrop below everything, and Lit finds the box round whatever is brighter, so a test can
 * compare drawn edges with exact coordinates on the 1000 by 500 screen.
 */
#include <fmt/format.h>

#include "platform/render/graphics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_test.h"

namespace kerflop {
namespace {

class UiDrawing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Spawn("{Canvas: {sortingOrder: -1}, Image: {color: '#000000'}}");
  }

  static int RedAt(int x, int y) { return Graphics::Capture().At(x, y).r; }

  /// The box round all that is not black.
  static Rect Lit() {
    const Bitmap picture = Graphics::Capture();
    // Starts inside out, so the first bright pixel sets both corners. If there is none, max stays
    // at zero.
    Rect box{Vec2(1e6f), Vec2(0)};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // The far corner lies one past the pixel, so a single pixel at 10 gives 10 to 11.
        if (picture.At(x, y).r > 64) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }
};

TEST_F(UiDrawing, AnImageShowsItsFilledPart) {
  Spawn("{Canvas: , children: [{name: bar, RectTransform: , Image: {fillAmount: 0.25}}]}");
  // The whole image would span 450 to 550 by 200 to 300, and a quarter of its width is 25.
  EXPECT_THAT(Lit(), Spans(450, 200, 475, 300));
  Find<Image>("bar").fill = Image::Fill::Vertical;
  EXPECT_THAT(Lit(), Spans(450, 200, 550, 225));
  Find<Image>("bar").fill = Image::Fill::Radial;
  EXPECT_THAT(Lit(), Spans(500, 250, 550, 300));
}

TEST_F(UiDrawing, AScrollViewClips) {
  // The content is 400 wide, but only the 100 by 100 of the view may show.
  Spawn("{Canvas: , children: [{RectTransform: , ScrollView: , children: [{RectTransform: {size: 400}, Image: }]}]}");
  EXPECT_THAT(Lit(), Spans(450, 200, 550, 300));
}

TEST_F(UiDrawing, AButtonShowsItsStateOnWhatIsBelowIt) {
  Spawn("{Canvas: , children: [{name: button, RectTransform: , Button: , children: [{Image: }]}]}");
  InputQueue::MouseMove({500, 250});
  RunSeconds(0.5f);
  // Under the pointer the button is drawn a tenth larger, 110 instead of 100; pressed, it shrinks
  // to 90.
  EXPECT_THAT(Lit(), Spans(445, 195, 555, 305));

  Press({500, 250});
  RunSeconds(0.5f);
  EXPECT_THAT(Lit(), Spans(455, 205, 545, 295));
  // The change of size is only drawn; the node's own scale stays at 1.
  EXPECT_THAT(Scenes::Find("button")->LocalScale(), IsAt(1, 1));
  const int pressed = RedAt(500, 250);
  EXPECT_LT(pressed, 255);

  Find<Button>("button").interactable = false;
  EXPECT_LT(RedAt(500, 250), pressed);
}

TEST_F(UiDrawing, AnOutlineSurroundsItsTextAndFadesWithIt) {
  Spawn("{name: word, Canvas: , Text: {text: ЖЙj, fontSize: 100, outlineColor: '#ffffff'}}");
  const Rect bare = Lit();
  Text& word = Find<Text>("word");
  word.outline = 6;
  const Rect outlined = Lit();
  // An outline of 6 pushes each side out by 6 pixels, give or take the soft edges of the glyphs.
  EXPECT_LT(Distance(outlined.min, bare.min - 6.0f), 1.5f);
  EXPECT_LT(Distance(outlined.max, bare.max + 6.0f), 1.5f);

  // White at a tenth is about 26 of 255, below the threshold of 64. The outline is opaque itself,
  // so the box is empty only if it fades with the text.
  word.color.a = 0.1f;
  EXPECT_EQ(Lit().max, Vec2(0));
}

TEST_F(UiDrawing, TextsOfAllKindsShareOneDrawCall) {
  for (const char* text : {"{text: Play}", "{text: Играть, bold: true, outline: 3, shadow: 2, fontSize: 90}"}) {
    Spawn(fmt::format("{{Canvas: , Text: {}}}", text));
  }
  // Makes sure that the texts are really drawn before the calls are counted.
  EXPECT_GT(Lit().Size().x, 200);
  EXPECT_EQ(Graphics::DrawCallCount(), 1);  // The flat backdrop is a clear.
}

}  // namespace
}  // namespace kerflop
