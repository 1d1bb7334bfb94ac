#include "framework/touch/filterer.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace kerflop::inline Lumenkit {
namespace {

int Utf16Length(std::string_view utf8) {
  // A byte's leading ones say what it is.
  constexpr int kContinuation = 1;
  constexpr int kStartOfSurrogatePair = 4;
  int units = 0;
  for (const unsigned char byte : utf8) {
    const int kind = std::countl_one(byte);
    if (kind != kContinuation) units += kind == kStartOfSurrogatePair ? 2 : 1;
  }
  return units;
}

}  // namespace

bool Filterer::IsDivisibleBy(int x, int y) {
  if (y == 0) throw std::domain_error("cannot divide by zero");
  return std::int64_t{x} % y == 0;  // In 32 bits, the lowest integer divided by -1 overflows.
}

bool Filterer::IsLongerThan(std::string_view x, int length) { return Utf16Length(x) > length; }
bool Filterer::IsShorterThan(std::string_view x, int length) { return Utf16Length(x) < length; }

}  // namespace kerflop::inline Lumenkit
