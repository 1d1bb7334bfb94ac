#include "platform/services/progress_file.h"

#include "platform/core/log.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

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
}

StoredValues ProgressFile::Load() {
  StoredValues values;
  try {
    if (fs::exists(path)) values = ReadAll();
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
    Log::Warning("{} is damaged ({}); it is kept as {}, and the game starts afresh", path.string(), error.what(),
                 MoveAside().filename().string());
  }
  // Opening waits for the disk, which is better done now than in the frame of the first save.
  Attempt("prepare", [&] { OpenForWriting(); });
  return values;
}

void ProgressFile::Write(const StoredValues& changes) {
  try {
    if (!writer) OpenForWriting();
    writer->Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      writer->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, value});
    }
    writer->Run("COMMIT");
  } catch (const DatabaseError&) {
    writer.reset();  // Rolls back, and lets the next try see permissions as they are by then.
    throw;
  }
}

StoredValues ProgressFile::ReadAll() const {
  Database database(path);
  database.Run("PRAGMA integrity_check(1)", {}, [](auto row) {
    if (row[0] != StoredValue("ok")) throw DatabaseError("it fails the integrity check", true);
  });

  bool hasTable = false;
  database.Run("PRAGMA table_info(prefs)", {}, [&](auto) { hasTable = true; });
  if (!hasTable) return {};

  StoredValues values;
  database.Run("SELECT key, value FROM prefs", {}, [&](auto row) {
    if (const auto* key = std::get_if<std::string>(&row[0])) values.insert_or_assign(*key, row[1]);
  });
  return values;
}

fs::path ProgressFile::MoveAside() const {
  std::string aside = path.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path.string(), copy);

  // SQLite's own files go along, or they would be played into the new database.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    std::error_code error;
    fs::rename(path.string() + suffix, aside + suffix, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw std::runtime_error(
          fmt::format("{} is damaged and cannot be moved aside: {}", path.string(), error.message()));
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
  database.Run("PRAGMA user_version = 1");  // Always a write: the first one into a new log is the one that waits.
  writer = std::move(database);
}

}  // namespace kerflop
