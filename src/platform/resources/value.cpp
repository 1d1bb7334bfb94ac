/*
 * Converts the text of a scalar to the type that the caller asks for, and gives lists and maps out
 * as spans over the stored items. Nothing is converted ahead of time, so a misspelt number is only
 * noticed when it is asked for. A mismatch goes through `FailExpecting` to `Fail`, which adds
 * file, line and key.
 */
#include "platform/resources/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace kerflop {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // `from_chars` takes a minus sign but no plus sign, so "+5" has to lose its first character to
  // be read as 5.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text has to be used up: "12px" stops at the "p" and gives nothing, as does a number
  // too large for the type.
  if (error != std::errc() || end != text.end()) return {};
  return number;
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)) {}

const std::string& Value::AsText() const {
  if (!IsScalar()) FailExpecting("a text");
  return text;
}

bool Value::AsBool() const {
  if (text != "true" && text != "false") FailExpecting("true or false");
  return text == "true";
}

int Value::AsInt() const {
  // A list, a map or null has an empty `text`, which does not parse, so these kinds fail here
  // without a check of their own.
  const auto number = ParseNumber<int>(text);
  if (!number) FailExpecting("a whole number");
  return *number;
}

float Value::AsFloat() const {
  const auto number = ParseNumber<float>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here to keep the result finite.
  if (!number || !std::isfinite(*number)) FailExpecting("a number");
  return *number;
}

std::span<const Value> Value::AsList() const {
  if (!IsList() && !IsNull()) FailExpecting("a list");
  return items;
}

std::span<const Value> Value::AsMap() const {
  if (!IsMap() && !IsNull()) FailExpecting("a map");
  return items;
}

const Value* Value::Find(std::string_view name) const {
  const auto entries = AsMap();
  const auto found = std::ranges::find(entries, name, &Value::key);
  return found == entries.end() ? nullptr : &*found;
}

void Value::Fail(std::string_view problem) const {
  throw ContentError(file ? *file : "", line, key.empty() ? problem : fmt::format("{}: {}", key, problem));
}

void Value::FailExpecting(std::string_view what) const {
  Fail(IsScalar() ? fmt::format("expected {}, found '{}'", what, text) : fmt::format("expected {}", what));
}

}  // namespace kerflop
