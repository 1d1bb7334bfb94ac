/*
 * Turns lines of text into calls on the driver. `PlayScript` reads a line at a time, `Words` takes
 * it apart from left to right, and `PlayLine` picks the call by the first word and pulls the
 * arguments that it needs. Whatever goes wrong on the way, from a bad number to a hidden button,
 * is thrown, and `PlayScript` rethrows it with the script's name, the line's number and its text.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>

#include "driver/books.h"
#include "driver/monkey.h"
#include "platform/core/faults.h"
#include "platform/render/graphics.h"

namespace kerflop {
namespace {

// The carriage return is among them so that scripts with Windows line ends play too.
constexpr std::string_view kBlanks = " \t\r";

/// One line of a script, taken apart word by word.
class Words {
 public:
  // Keeps views into the line, whose string must outlive this object and every word taken from it.
  // `rest` starts at a word or is empty, also after each call.
  explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

  bool AreLeft() const { return !rest.empty(); }
  bool IsNumberNext() const { return ParseNumber(Peek()).has_value(); }

  std::string_view Word() {
    if (!AreLeft()) throw PlaytestFailure("something is missing from this line");
    const std::string_view word = Peek();
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }

  float Number() {
    const std::string_view word = Word();
    const auto number = ParseNumber(word);
    if (!number) throw PlaytestFailure(fmt::format("'{}' is not a number", word));
    return *number;
  }

  // Braces evaluate from left to right, so X is read before Y; a call in parentheses would not
  // promise that.
  Vec2 Point() { return {Number(), Number()}; }
  std::string_view Rest() { return std::exchange(rest, {}); }

 private:
  static std::optional<float> ParseNumber(std::string_view word) {
    constexpr float kLargest = 1e6f;
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The word must be a number to its last character: "1.5" passes, "1.5s" does not. The
    // comparison is negated so that it turns away NaN as well.
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargest)) return {};
    return number;
  }

  std::string_view Peek() const { return rest.substr(0, rest.find_first_of(kBlanks)); }
  // With only blanks left the search returns `npos`, which the minimum cuts down to the whole
  // length.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks))); }

  std::string_view rest;
};

void PlayLine(Driver& driver, Words words, std::ostream& out) {
  if (!words.AreLeft()) return;
  const std::string_view command = words.Word();
  if (command.starts_with('#')) return;

  if (command == "tap") {
    // The next word decides: "tap 100 200" is a point, anything that is no number is a path.
    words.IsNumberNext() ? driver.Tap(words.Point()) : driver.Tap(words.Word());
  } else if (command == "hold") {
    // The path is taken in its own statement, because both arguments consume words and their order
    // of evaluation is not fixed.
    const auto path = words.Word();
    driver.Hold(path, words.Number());
  } else if (command == "drag") {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    driver.Drag(from, to, words.Number());
  } else if (command == "pinch") {
    driver.Pinch(words.Number());
  } else if (command == "wheel") {
    driver.Wheel(words.Number());
  } else if (command == "focus") {
    const auto state = words.Word();
    if (state != "on" && state != "off") throw PlaytestFailure("expected on or off");
    driver.Focus(state == "on");
  } else if (command == "wait") {
    driver.Wait(words.Number());
  } else if (command == "until") {
    const auto path = words.Word();
    driver.Until(path, words.AreLeft() ? words.Number() : Driver::kPatience);
  } else if (command == "expect") {
    const auto path = words.Word();
    // Takes the rest of the line with its inner blanks, so a text may have several words.
    driver.Expect(path, words.Rest());
  } else if (command == "print") {
    out << driver.Report(words.Word()) << std::endl;
  } else if (command == "tree") {
    out << driver.Tree(words.AreLeft() ? words.Word() : "") << std::flush;
  } else if (command == "shot") {
    Graphics::SavePng(words.Word());
  } else if (command == "books") {
    KeepBooks();
  } else if (command == "monkey") {
    Monkey(driver).Play(words.Number());
  } else {
    throw PlaytestFailure("there is no such command");
  }
  if (words.AreLeft()) throw PlaytestFailure(fmt::format("'{}' is too much", words.Rest()));
}

}  // namespace

void PlayScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out) {
  const int faultsBefore = Faults::Count();
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      PlayLine(driver, Words(line), out);
      // Also turns a monkey's early stop into a failure, as `Play` just returns when a fault is
      // caught.
      if (Faults::Count() > faultsBefore) throw PlaytestFailure("the engine caught an error");
    } catch (const std::exception& error) {
      throw PlaytestFailure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
}

}  // namespace kerflop
