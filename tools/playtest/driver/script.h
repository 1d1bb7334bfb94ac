#pragma once

#include <iosfwd>
#include <string_view>

#include "driver/driver.h"

namespace kerflop {

/// Plays a script, a command a line; docs/playtesting.md lists them. Throws a `PlaytestFailure` naming the line that
/// fails, or during which the engine catches a fault.
void PlayScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out);

}  // namespace kerflop
