/*
 * Checks that delimited text is split into records, with configurable separator and quote
 * characters, and that reading is lazy. Records arrive as a sequence that Walk drains into a table
 * for comparison. A head can be taken off first, leaving the rest unread in the source until the
 * tail is walked.
 */
#include "framework/config/csv_parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kerflop {
namespace {

using Record = CsvParser::Record;
using Table = std::vector<Record>;

Table Walk(Sequence<Record> records) {
  Table table;
  for (const Record& record : records) table.push_back(record);
  return table;
}

TEST(CsvParser, SplitsFieldsAndRecords) {
  // Leading blanks of a field are dropped and trailing ones kept, and blank lines make no record.
  // A lone carriage return does not end a record. Text after a closing quote is appended, a quote
  // inside an unquoted field is literal, and an unclosed quote runs to the end.
  const std::pair<std::string, Table> cases[] = {
      {"", {}},
      {"a,,c,", {{"a", "", "c", ""}}},
      {",", {{"", ""}}},
      {"  x ,\ry\rz", {{"x ", "y\rz"}}},
      {"a\r\n\n  \r\nb\nc", {{"a"}, {"b"}, {"c"}}},
      {"\" a,\"\"b\r\nc\n\",d", {{" a,\"b\r\nc\n", "d"}}},
      {R"("ab"cd,e"f,"",g)", {{"abcd", "e\"f", "", "g"}}},
      {"a,\"open\n,", {{"a", "open\n,"}}},
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(Walk(CsvParser::Parse(text, ',', '"')), table) << text;
  EXPECT_EQ(Walk(CsvParser::Parse("'a;b';\"c,d\"", ';', '\'')), (Table{{"a;b", "\"c,d\""}}));
}

TEST(CsvParser, ReadsOnlyTheHeadUntilTheTailIsWalked) {
  std::istringstream reader("id\n1\n2");
  auto [head, tail] = CsvParser::ParseHeadAndTail(reader, ',', '"');
  EXPECT_EQ(head, Record{"id"});
  // Must be checked before the tail is walked, since walking it consumes the stream.
  EXPECT_EQ(reader.peek(), '1');
  EXPECT_EQ(Walk(std::move(tail)), (Table{{"1"}, {"2"}}));
}

TEST(CsvParser, AnEmptySourceHasNoHeadAndAnAbsentOneIsAnError) {
  auto [head, tail] = CsvParser::HeadAndTail(CsvParser::Parse("", ',', '"'));
  EXPECT_FALSE(head);
  EXPECT_FALSE(tail.Next());
  // A default-constructed sequence is refused, unlike one that merely yields nothing.
  EXPECT_THROW(CsvParser::HeadAndTail(Sequence<int>()), std::invalid_argument);
}

}  // namespace
}  // namespace kerflop
