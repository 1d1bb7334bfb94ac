#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/services/database.h"

namespace kerflop {

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What the file comes through undamaged.
enum class Durability { SurvivesCrash, SurvivesPowerLoss };

/// What reading the file found.
struct LoadedProgress {
  StoredValues values;
  std::optional<std::filesystem::path> damagedCopy;  ///< Where a damaged file was moved to.
};

/// A file that is there but cannot be read now: neither may the game write to it.
class ProgressUnreadable : public std::runtime_error {
 public:
  ProgressUnreadable(const std::string& message, DiskTrouble trouble) : std::runtime_error(message), trouble(trouble) {}

  DiskTrouble trouble;
};

/// The table of saved values on disk.
///
/// While the game runs, writes go to SQLite's write-ahead log, where a commit does not wait for the disk. At rest it is
/// one plain file again, which can be copied, or read from a folder that allows no writing, or from a full disk.
class ProgressFile {
 public:
  ProgressFile(std::filesystem::path path, Durability durability) : path(std::move(path)), durability(durability) {}
  ~ProgressFile();

  const std::filesystem::path& Path() const { return path; }

  /// A damaged file is moved aside and counts as empty. Throws `ProgressUnreadable` for one that is out of reach: to
  /// start afresh then would end in writing over good progress.
  LoadedProgress Load();

  /// Writes all of `changes`, or throws a `DatabaseError` and writes none.
  void Write(const StoredValues& changes);

 private:
  StoredValues ReadAll() const;
  bool HasUnfinishedWrites() const;
  std::filesystem::path MoveAside() const;
  void OpenForWriting();
  void RemoveEmptyLog() const;
  DiskTrouble Diagnose() const;

  std::filesystem::path path;
  Durability durability;
  std::optional<Database> writer;
  bool loaded = false;  ///< The file was read, and is this launch's to write.
};

}  // namespace kerflop
