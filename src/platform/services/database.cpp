#include "platform/services/database.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace kerflop {
namespace {

int Bind(sqlite3_stmt* statement, int place, const StoredValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, place);
}

StoredValue ReadCell(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_TEXT) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
  }
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, column);
    if (std::in_range<int>(number)) return static_cast<int>(number);
  }
  return {};
}

}  // namespace

Database::Database(const std::filesystem::path& path) : connection(nullptr, &sqlite3_close) {
  sqlite3* opened = nullptr;
  // Made absolute, because a name that begins with "file:" would be taken for a URI.
  const int result = sqlite3_open(std::filesystem::absolute(path).c_str(), &opened);
  connection.reset(opened);
  Check(result);
}

void Database::Run(const char* sql, std::initializer_list<StoredValue> arguments, const RowVisitor& onRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);

  int place = 0;
  for (const StoredValue& argument : arguments) Check(Bind(statement, ++place, argument));

  std::vector<StoredValue> row;
  while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
    row.clear();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(ReadCell(statement, column));
    if (onRow) onRow(row);
  }
}

int Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // The statements are fixed, so a plain error means tables that are not the ones that they were written for.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection.get()), damaged);
}

}  // namespace kerflop
