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

/// What a cell holds. A number that is no `int` (a real, or a larger integer) comes as its decimal text, and
/// `std::monostate` stands for anything else (null, or bytes).
using StoredValue = std::variant<std::monostate, int, std::string>;

/// What stands in the way of a file, as far as a person could do something about it.
enum class DiskTrouble { Other, ReadOnly, Full };

/// The trouble that an `errno` value stands for.
DiskTrouble DiskTroubleOf(int systemError);

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const char* message, bool damaged, DiskTrouble trouble = DiskTrouble::Other)
      : std::runtime_error(message), damaged(damaged), trouble(trouble) {}

  /// The fault lies in the file's content, not in the circumstances (a lock, a full disk, permissions).
  bool damaged;
  DiskTrouble trouble;
};

/// A connection to an SQLite file. Every failure is a `DatabaseError`; closing rolls back an open transaction.
class Database {
 public:
  using RowVisitor = std::function<void(std::span<const StoredValue>)>;

  enum class Access {
    ReadWrite,   ///< Creates the file if need be.
    ReadAtRest,  ///< Reads only the file itself, trusting that nothing writes to it meanwhile.
  };

  explicit Database(const std::filesystem::path& path, Access access = Access::ReadWrite);

  /// Runs one statement, with `arguments` in the places of its question marks.
  void Run(const char* sql, std::initializer_list<StoredValue> arguments = {}, const RowVisitor& onRow = {});

 private:
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace kerflop
