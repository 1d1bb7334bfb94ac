/*
 * Plays at random until a deadline passes or the fault count rises. `Play` alternates a random
 * action with a pause, while a watcher that the driver runs after each frame checks the coins and
 * the `StuckWatch`, so trouble in the middle of a gesture or a wait shows at once. Targets are
 * looked up in the live scene anew for each action.
 */
#include "driver/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/books.h"

#include "platform/core/clock.h"
#include "platform/core/faults.h"
#include "platform/core/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"

namespace kerflop {
namespace {

/// Fails when the player's coins go below zero. A store that began below zero may stay there, but no lower.
void CheckBalance(int floor) {
  const std::optional<int> balance = StoredBalance();
  if (balance && *balance < floor) throw PlaytestFailure(fmt::format("the balance is {} coins", *balance));
}

}  // namespace

Monkey::Monkey(Driver& driver)
    : driver(driver), random(Launch::Options().seed.value_or(0) ^ RandomSource(Time::FrameCount()).Next()) {}

void Monkey::Play(float seconds) {
  const float end = Time::RealNow() + seconds;
  const int faults = Faults::Count();
  StuckWatch stuck;
  // A stored balance of -50 gives a floor of -50; 200, or none stored, gives 0.
  const int floor = std::min(0, StoredBalance().value_or(0));
  driver.WatchFrames([&] {
    CheckBalance(floor);
    stuck.Look();
  });
  // The watcher refers to locals of this call, so it has to go before they do, also when it
  // throws.
  const struct Unwatch {
    Driver& driver;
    ~Unwatch() { driver.WatchFrames({}); }
  } unwatch{driver};

  while (Time::RealNow() < end && Faults::Count() == faults) {
    Act();
    // Usually hasty, but now and then patient enough for things to play out.
    const float longestPause = random.Range(0, 20) == 0 ? 20 : 0.6f;
    driver.Wait(std::min(random.Range(0.0f, longestPause), end - Time::RealNow()));
  }
}

void Monkey::Act() {
  const int percent = random.Range(0, 100);
  const float seconds = random.Range(0.1f, 1.0f);
  if (percent < 60) {
    driver.Tap(PromisingPoint());
  } else if (percent < 70) {
    driver.Hold(PromisingPoint(), seconds);
  } else if (percent < 82) {
    driver.Tap(AnyPoint());
  } else if (percent < 92) {
    // Drawn in a statement of its own, since arguments are evaluated in no fixed order and the
    // seed must decide which point comes first.
    const Vec2 from = AnyPoint();
    driver.Drag(from, AnyPoint(), seconds);
  } else if (percent < 96) {
    const float amount = random.Range(-3.0f, 3.0f);
    Launch::Options().phone ? driver.Pinch(amount * 100) : driver.Wheel(amount);
  } else {
    const Vec2 point = PromisingPoint();
    // Percent is 96 to 99 here, so half of these releases come without a press.
    if (percent % 2 == 0) driver.Press(point);
    driver.Wait(Driver::kTapSeconds);
    driver.Focus(false);
    driver.Release(point);
    driver.Wait(seconds);
    driver.Focus(true);
  }
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * Screen::Size(); }

Vec2 Monkey::PromisingPoint() {
  // `Obstacle` scrolls as it checks, so the point is asked for afterwards. Each failure is
  // dropped, which ends the loop.
  auto candidates = Scenes::Root().GetAllBelow<PointerHandler>();
  while (!candidates.empty()) {
    const auto pick = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
    const Node& node = (*pick)->GetNode();
    if (Driver::Obstacle(node).empty()) return Pointer::ScreenPointOf(node);
    candidates.erase(pick);
  }
  return AnyPoint();
}

}  // namespace kerflop
