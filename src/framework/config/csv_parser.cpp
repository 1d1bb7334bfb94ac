/*
 * Splits delimited text into records with a small state machine that reads one character at a
 * time. `Parse` wraps `ReadRecord` in a lazy sequence, so each step of the walk consumes just
 * enough input for one record, and blank lines before it are skipped.
 */
#include "framework/config/csv_parser.h"

#include <cctype>
#include <memory>
#include <sstream>

namespace kerflop::inline Lumenkit {
namespace {

using Record = CsvParser::Record;

/// Consumes the next character if it is `wanted`.
bool Accept(std::istream& reader, char wanted) {
  // At the end of the input `peek` gives a value that matches no character, so nothing is
  // consumed.
  if (reader.peek() != std::istream::traits_type::to_int_type(wanted)) return false;
  reader.ignore();
  return true;
}

std::optional<Record> ReadRecord(std::istream& reader, char delimiter, char qualifier) {
  Record record;
  std::string field;
  bool inQuote = false;
  const auto endField = [&] { record.push_back(std::exchange(field, {})); };
  const auto isBlankSoFar = [&] { return record.empty() && field.empty(); };

  for (char c = 0; reader.get(c);) {
    if (inQuote) {
      // A doubled qualifier stands for one; a single one closes the quote.
      inQuote = c != qualifier || Accept(reader, qualifier);
      // With '"' as qualifier, "a""b" in quotes reads as a"b. Delimiters and line ends inside
      // quotes are kept as text.
      if (inQuote) field += c;
    } else if (c == '\n' || (c == '\r' && Accept(reader, '\n'))) {
      // A line end before any content is skipped rather than ending the record, which is why no
      // record is empty.
      if (!isBlankSoFar()) break;
    } else if (c == qualifier && field.empty()) {
      // A qualifier opens a quote only at the start of a field; in 5" it is an ordinary character.
      inQuote = true;
    } else if (c == delimiter) {
      endField();
    } else if (!field.empty() || !std::isspace(static_cast<unsigned char>(c))) {
      // Blanks before an unquoted field are dropped, while those inside or after it stay.
      field += c;
    }
  }

  if (isBlankSoFar()) return {};
  // The last field has no delimiter behind it, so it is closed here. The line "a," thus gives two
  // fields, the second empty.
  endField();
  return record;
}

}  // namespace

Sequence<Record> CsvParser::Parse(std::istream& reader, char delimiter, char qualifier) {
  return Sequence<Record>([&reader, delimiter, qualifier] { return ReadRecord(reader, delimiter, qualifier); });
}

Sequence<Record> CsvParser::Parse(std::string content, char delimiter, char qualifier) {
  // The stream cannot be copied but a `std::function` must be, so its copies share one stream and
  // one reading position.
  const auto reader = std::make_shared<std::istringstream>(std::move(content));
  return Sequence<Record>([=] { return ReadRecord(*reader, delimiter, qualifier); });
}

CsvParser::Split<Record> CsvParser::ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier) {
  return HeadAndTail(Parse(reader, delimiter, qualifier));
}

}  // namespace kerflop::inline Lumenkit
