#include "platform/services/progress_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/log.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

/// A write-ahead log shorter than its header and one frame of the smallest page holds no commit.
constexpr std::uintmax_t kSmallestLogEntry = 32 + 24 + 512;

[[noreturn]] void Damaged(const char* why) { throw DatabaseError(why, true); }

std::string Lowercase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const std::string& Text(const StoredValue& value) {
  static const std::string none;
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : none;
}

int Number(const StoredValue& value) {
  const auto* number = std::get_if<int>(&value);
  return number ? *number : -1;
}

/// Nothing in the file may run when the game reads or writes: no trigger, no view and no virtual table.
void CheckThatNothingRuns(Database& database) {
  database.Run("SELECT type FROM sqlite_schema WHERE type NOT IN ('table', 'index')", {},
               [](auto) { Damaged("it holds a trigger or a view"); });
  database.Run("SELECT type FROM pragma_table_list WHERE schema = 'main' AND type NOT IN ('table')", {},
               [](auto) { Damaged("it holds a view or a virtual table"); });
}

/// The game's table: its key, as text, and its value, as it was stored, with no other column. The columns of
/// `pragma_table_xinfo` are cid, name, type, notnull, dflt_value, pk and hidden.
int CheckTheColumns(Database& database) {
  int keyColumn = -1;
  int columns = 0;
  database.Run("SELECT cid, name, type, pk, hidden FROM pragma_table_xinfo('prefs')", {}, [&](auto row) {
    ++columns;
    const std::string name = Lowercase(Text(row[1]));
    const std::string type = Lowercase(Text(row[2]));
    const bool key = name == "key" && type == "text" && Number(row[3]) == 1;
    const bool value = name == "value" && type.empty() && Number(row[3]) == 0;
    if (Number(row[4]) != 0 || !(key || value)) Damaged("its table has columns other than the game's");
    if (key) keyColumn = Number(row[0]);
  });
  if (columns != 2 || keyColumn < 0) Damaged("its table has columns other than the game's");
  return keyColumn;
}

/// An index of the file's own may speed up whoever made it, but none may refuse a value, or take another row with it
/// when the game replaces one (a unique index), or fail for a value that it cannot compute (an index of an
/// expression, or of some rows only). The key compares as it is spelled, or the game's keys would run together.
void CheckTheIndexes(Database& database, int keyColumn) {
  std::vector<std::pair<std::string, bool>> indexes;
  database.Run("SELECT name, \"unique\", origin, partial FROM pragma_index_list('prefs')", {}, [&](auto row) {
    const bool isKey = Text(row[2]) == "pk";
    if (!isKey && (Number(row[1]) != 0 || Number(row[3]) != 0)) Damaged("its table has an index that refuses values");
    indexes.emplace_back(Text(row[0]), isKey);
  });
  for (const auto& index : indexes) {
    const bool isKey = index.second;
    database.Run("SELECT cid, coll FROM pragma_index_xinfo(?) WHERE key", {index.first}, [&](auto row) {
      const std::string collation = Lowercase(Text(row[1]));
      if (isKey ? Number(row[0]) != keyColumn || collation != "binary"
                : Number(row[0]) < -1 || (collation != "binary" && collation != "nocase" && collation != "rtrim")) {
        Damaged("its table has an index that the game's writes could fail on");
      }
    });
  }
}

/// Judges the file by what it holds, however its statements are spelled: anything that could run code, or make the
/// game's own writes fail, is someone else's, and would be trusted as soon as the game writes. Other tables are
/// left as they are.
bool HoldsTheGamesTable(Database& database) {
  CheckThatNothingRuns(database);
  bool hasTable = false;
  database.Run("SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs' COLLATE NOCASE", {},
               [&](auto) { hasTable = true; });
  if (!hasTable) return false;
  CheckTheIndexes(database, CheckTheColumns(database));
  return true;
}

/// For steps that only make things quicker or tidier.
template <class Step>
void Attempt(const char* what, Step step) {
  try {
    step();
  } catch (const DatabaseError& error) {
    Log::Debug("Could not {} the progress file: {}", what, error.what());
  }
}

}  // namespace

ProgressFile::~ProgressFile() {
  if (writer) Attempt("tidy", [&] { writer->Run("PRAGMA journal_mode = DELETE"); });
  writer.reset();
  if (loaded) RemoveEmptyLog();  // Else the files may be another program's, in the middle of its work.
}

LoadedProgress ProgressFile::Load() {
  LoadedProgress result;
  try {
    if (fs::exists(path)) result.values = ReadAll();
  } catch (const DatabaseError& error) {
    if (!error.damaged) {
      throw ProgressUnreadable(fmt::format("Cannot read {}: {}", path.string(), error.what()),
                               error.trouble == DiskTrouble::Other ? Diagnose() : error.trouble);
    }
    result.damagedCopy = MoveAside();
    Log::Warning("{} is damaged ({}); it is kept as {}, and the game starts afresh", path.string(), error.what(),
                 result.damagedCopy->string());
  }
  // Opening waits for the disk, which is better done now than in the frame of the first save.
  Attempt("prepare", [&] { OpenForWriting(); });
  loaded = true;
  return result;
}

void ProgressFile::Write(const StoredValues& changes) {
  try {
    if (!writer) OpenForWriting();
    writer->Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      writer->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, value});
    }
    writer->Run("COMMIT");
  } catch (const DatabaseError& error) {
    writer.reset();  // Rolls back, and lets the next try see permissions as they are by then.
    if (error.trouble != DiskTrouble::Other) throw;
    throw DatabaseError(error.what(), error.damaged, Diagnose());
  }
}

DiskTrouble ProgressFile::Diagnose() const {
  // SQLite's own errno is often lost by the time that it reports, so the circumstances are looked at instead.
  constexpr std::uintmax_t kRoomToSave = 256 * 1024;
  const fs::path folder = path.parent_path();
  if (access(folder.c_str(), W_OK) != 0 || (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0)) {
    return DiskTrouble::ReadOnly;
  }
  std::error_code error;
  if (const auto space = fs::space(folder, error); !error && space.available < kRoomToSave) return DiskTrouble::Full;
  rlimit sizeLimit{};
  if (getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY) {
    const auto size = fs::file_size(path, error);
    if (sizeLimit.rlim_cur < (error ? 0 : size) + kRoomToSave) return DiskTrouble::Full;
  }
  return DiskTrouble::Other;
}

StoredValues ProgressFile::ReadAll() const {
  // A file at rest is read as it lies, which needs no room and no rights on the disk. One that a write has not
  // finished with is read through SQLite's own files, which complete or undo that write.
  Database database(path, HasUnfinishedWrites() ? Database::Access::ReadWrite : Database::Access::ReadAtRest);
  database.Run("PRAGMA integrity_check(1)", {}, [](auto row) {
    if (row[0] != StoredValue("ok")) throw DatabaseError("it fails the integrity check", true);
  });

  if (!HoldsTheGamesTable(database)) return {};

  StoredValues values;
  database.Run("SELECT key, value FROM prefs", {}, [&](auto row) {
    if (const auto* key = std::get_if<std::string>(&row[0])) values.insert_or_assign(*key, row[1]);
  });
  return values;
}

bool ProgressFile::HasUnfinishedWrites() const {
  std::error_code error;
  if (fs::exists(path.string() + "-journal", error) || error) return true;
  const auto logSize = fs::file_size(path.string() + "-wal", error);
  return !error && logSize >= kSmallestLogEntry;
}

void ProgressFile::RemoveEmptyLog() const {
  std::error_code error;
  const auto logSize = fs::file_size(path.string() + "-wal", error);
  if (error || logSize >= kSmallestLogEntry) return;
  // Nothing is committed in it, and the folder is ours alone: the pair is only in the way of a full disk.
  fs::remove(path.string() + "-wal", error);
  if (!error) fs::remove(path.string() + "-shm", error);
}

fs::path ProgressFile::MoveAside() const {
  std::string aside = path.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path.string(), copy);

  // SQLite's own files go along, or they would be played into the new database.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    std::error_code error;
    fs::rename(path.string() + suffix, aside + suffix, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw ProgressUnreadable(
          fmt::format("{} is damaged and cannot be moved aside: {}", path.string(), error.message()),
          DiskTroubleOf(error.value()));
    }
  }
  return aside;
}

void ProgressFile::OpenForWriting() {
  Database database(path);
  database.Run(durability == Durability::SurvivesPowerLoss ? "PRAGMA synchronous = NORMAL"
                                                           : "PRAGMA synchronous = OFF");
  database.Run("PRAGMA journal_mode = WAL");
  database.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  // A rule of a table made by hand may refuse some values. It is no reason to stop saving, nor to have set the
  // player's progress aside.
  database.Run("PRAGMA ignore_check_constraints = ON");
  database.Run("PRAGMA user_version = 1");  // Always a write: the first one into a new log is the one that waits.
  writer = std::move(database);
}

}  // namespace kerflop
