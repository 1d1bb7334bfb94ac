/*
 * Rewrites a text every frame while its numbers grow from 0 to their full values. The routine
 * holds its own copies of the pattern and numbers, since it outlasts the call that starts it.
 */
#include "game/ui/text/count_up.h"

#include "framework/scheduling/lwatcher.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

constexpr double kCountSeconds = 1;

void Write(std::string& out, std::string_view pattern, const std::vector<int>& numbers, double fraction) {
  out.clear();
  auto number = numbers.begin();
  for (const char c : pattern) {
    if (c != '+') {
      out += c;
    } else if (number != numbers.end()) {
      // The cast drops the fraction: 7 at half time shows as 3. A "+" with no number left writes
      // nothing.
      out += std::to_string(static_cast<int>(*number++ * fraction));
    }
  }
}

Routine Count(Ref<Text> text, std::string pattern, std::vector<int> numbers) {
  double elapsed = 0;
  while (elapsed <= kCountSeconds) {
    Write(text->text, pattern, numbers, elapsed / kCountSeconds);
    co_await NextFrame();
    elapsed += Time::RealDelta();
  }
  // The last pass of the loop may stop at, say, 0.99, so the exact numbers are written once more.
  Write(text->text, pattern, numbers, 1);
}

}  // namespace

void CountUp(Text& text, std::string_view pattern, std::vector<int> numbers) {
  LWatcher::StartLocalRoutine(Count(text, std::string(pattern), std::move(numbers)));
}

}  // namespace kerflop
