#include "framework/core/parsing.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace kerflop::inline Lumenkit {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || std::isnan(number)) return {};
  return number;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::string FormatFloat(float value) { return fmt::format("{:.7G}", value); }

}  // namespace kerflop::inline Lumenkit
