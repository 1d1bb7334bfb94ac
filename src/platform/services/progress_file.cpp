#include "platform/services/progress_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTableDefinition = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

/// A write-ahead log shorter than its header and one frame of the smallest page holds no commit.
constexpr std::uintmax_t kSmallestLogEntry = 32 + 24 + 512;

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

  // Only the table that the game makes, exactly so. A trigger, a view or another table would be someone else's code
  // or data, which would run or be trusted as soon as the game writes.
  bool hasTable = false;
  database.Run("SELECT type, name, sql FROM sqlite_master", {}, [&](auto row) {
    if (row[0] == StoredValue("table") && row[1] == StoredValue("prefs") && row[2] == StoredValue(kTableDefinition)) {
      hasTable = true;
    } else if (row[0] != StoredValue("index") || row[1] != StoredValue("sqlite_autoindex_prefs_1")) {
      throw DatabaseError("it holds more than the game's own table", true);
    }
  });
  if (!hasTable) return {};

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
  database.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");  // Stored as kTableDefinition.
  database.Run("PRAGMA user_version = 1");  // Always a write: the first one into a new log is the one that waits.
  writer = std::move(database);
}

}  // namespace kerflop
