#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace kerflop {

/// What a cell holds. `std::monostate` stands for anything that is neither a text nor an `int`.
using StoredValue = std::variant<std::monostate, int, std::string>;

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const char* message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

  /// The fault lies in the file's content, not in the circumstances (a lock, a full disk, permissions).
  bool damaged;
};

/// A connection to an SQLite file. Every failure is a `DatabaseError`; closing rolls back an open transaction.
class Database {
 public:
  using RowVisitor = std::function<void(std::span<const StoredValue>)>;

  /// Creates the file if need be.
  explicit Database(const std::filesystem::path& path);

  /// Runs one statement, with `arguments` in the places of its question marks.
  void Run(const char* sql, std::initializer_list<StoredValue> arguments = {}, const RowVisitor& onRow = {});

 private:
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace kerflop
