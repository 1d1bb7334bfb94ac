#include "platform/core/screen.h"

#include "platform/core/launch.h"

namespace kerflop {
namespace {

constexpr float kDesktopDotsPerInch = 96;
constexpr float kPhoneDotsPerInch = 400;

// A phone held sideways, as fractions of the screen: the notch on the left and the home bar below.
constexpr Vec2 kPhoneInset{0.045f, 0.03f};

struct ScreenState {
  Vec2 size{Launch::Options().width, Launch::Options().height};
  float pixelsPerPoint = 1;
};

}  // namespace

Vec2 Screen::Size() { return Launch::State<ScreenState>().size; }

float Screen::DotsPerInch() {
  if (Launch::Options().phone) return kPhoneDotsPerInch;
  return kDesktopDotsPerInch * Launch::State<ScreenState>().pixelsPerPoint;
}

Rect Screen::SafeArea() { return {Launch::Options().phone ? glm::round(Size() * kPhoneInset) : Vec2(), Size()}; }

void Screen::Resize(int width, int height, float pixelsPerPoint) {
  Launch::State<ScreenState>() = {{std::max(width, 1), std::max(height, 1)}, pixelsPerPoint};
}

}  // namespace kerflop
