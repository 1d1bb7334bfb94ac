#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.

namespace kerflop::inline Lumenkit {

std::string_view Trimmed(std::string_view text);

// White space may stand around the number, and a sign before it. One that does not fit, and NaN, are refused.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// With up to seven significant digits.
std::string FormatFloat(float value);

}  // namespace kerflop::inline Lumenkit
