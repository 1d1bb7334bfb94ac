/*
 * Holds the one set of screens that the run talks to, starting with the do-nothing base so that
 * Get() works before Install().
 */
#include "game/run/run_screens.h"

#include "platform/core/launch.h"

namespace kerflop {
namespace {

struct InstalledScreens {
  std::unique_ptr<RunScreens> screens = std::make_unique<RunScreens>();
};

}  // namespace

RunScreens& RunScreens::Get() { return *Launch::State<InstalledScreens>().screens; }

void RunScreens::Install(std::unique_ptr<RunScreens> screens) {
  Launch::State<InstalledScreens>().screens = std::move(screens);
}

}  // namespace kerflop
