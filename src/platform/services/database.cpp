#include "platform/services/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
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
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, column);
    if (std::in_range<int>(number)) return static_cast<int>(number);
  }
  if (type == SQLITE_TEXT || type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    // SQLite writes numbers in the shortest decimal form that reads back the same.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
  }
  return {};
}

DiskTrouble TroubleOf(int result, int systemError) {
  switch (result & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return DiskTrouble::ReadOnly;
    case SQLITE_FULL: return DiskTrouble::Full;
    default: return DiskTroubleOf(systemError);
  }
}

/// A file name as a URI, so that parameters can follow it.
std::string AsUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

DiskTrouble DiskTroubleOf(int systemError) {
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: return DiskTrouble::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskTrouble::Full;
    default: return DiskTrouble::Other;
  }
}

Database::Database(const std::filesystem::path& path, Access access) : connection(nullptr, &sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = access == Access::ReadAtRest
                         ? sqlite3_open_v2((AsUri(path) + "?immutable=1").c_str(), &opened,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                         // Made absolute, because a name that begins with "file:" would be taken for a URI.
                         : sqlite3_open(std::filesystem::absolute(path).c_str(), &opened);
  connection.reset(opened);
  Check(result);
  // A file from elsewhere may carry code in its schema; none of it is to run with more than the least rights.
  Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
  Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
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
  throw DatabaseError(sqlite3_errmsg(connection.get()), damaged,
                      TroubleOf(sqlite3_extended_errcode(connection.get()), sqlite3_system_errno(connection.get())));
}

}  // namespace kerflop
