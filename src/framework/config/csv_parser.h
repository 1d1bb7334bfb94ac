#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/collections/sequence.h"

namespace kerflop::inline Lumenkit {

/// Reads delimited text, one record at a time. No input is malformed: an unclosed quote runs to the end.
class CsvParser {
 public:
  /// Never empty: a blank line makes no record.
  using Record = std::vector<std::string>;

  template <class T>
  struct Split {
    std::optional<T> head;
    Sequence<T> tail;
  };

  /// `reader` must outlive the walk.
  static Sequence<Record> Parse(std::istream& reader, char delimiter, char qualifier);
  static Sequence<Record> Parse(std::string content, char delimiter, char qualifier);

  /// The header now, and the rows as they are walked.
  static Split<Record> ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier);

  /// Takes the first value at once. Throws `std::invalid_argument` for an absent source.
  template <class T>
  static Split<T> HeadAndTail(Sequence<T> source) {
    if (!source) throw std::invalid_argument("source");
    auto head = source.Next();
    return {std::move(head), EnumerateTail(source)};
  }

  /// Takes over what is left of a walk that has begun.
  template <class T>
  static Sequence<T> EnumerateTail(Sequence<T>& started) {
    return std::exchange(started, {});
  }
};

}  // namespace kerflop::inline Lumenkit
