/*
 * Tests saved progress against a real SQLite file, from ordinary saves to full disks, foreign
 * tables, locks and killed processes. Many tests set values, call Quit to let go of the store,
 * change the file or its surroundings, and call Relaunch to see what is read back. OnDisk looks at
 * the file through a connection of its own, which tells saved values from those still in memory.
 * Limits, signal handlers and the user id belong to the whole process, so tests that change them
 * put them back or do so in a child.
 */
#include "platform/services/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/services/database.h"
#include "platform/services/folder_lock.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A missing or empty file gives an empty string, since inserting its buffer only sets the fail
// bit.
std::string ReadFile(const fs::path& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

/// While it lives, no file can grow.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. The hard one stays, because a process without privileges
    // may raise its soft limit again only as far as that.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    // Comes after the limit is lifted, so that no write can meet the default action of the signal,
    // which ends the process.
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit usual{};
  // As a member initializer this runs before the constructor's body, so the signal is already
  // ignored when the limit drops and a write fails with an error instead. The call returns the
  // previous handler, which the destructor puts back.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SavedProgress : public EngineTest {
 protected:
  fs::path File() const { return options.dataFolder / "progress.db"; }

  /// What another program would find in the file now.
  StoredValue OnDisk(const std::string& key) const {
    StoredValue value;
    // With no matching row the callback does not run and the value stays as it was made, which is
    // how tests check that a key is absent. The temporary connection closes with the statement and
    // leaves no lock behind.
    Database(File()).Run("SELECT value FROM prefs WHERE key = ?", {key}, [&](auto row) { value = row[0]; });
    return value;
  }
};

TEST_F(SavedProgress, IsWrittenAtTheEndOfTheFrameAndAtExit) {
  // The length is given because the text holds a zero byte, where a plain C string would end: 23
  // bytes before it, the zero, and six Cyrillic letters of two bytes make 36. The quote would
  // break any SQL that had the key pasted into it.
  const std::string odd("'; DROP TABLE prefs; --\0монеты", 36);
  Preferences::SetInt("gold", -7);
  Preferences::SetString(odd, odd);
  EXPECT_EQ(OnDisk("gold"), StoredValue());
  RunFrames();
  EXPECT_EQ(OnDisk("gold"), StoredValue(-7));

  // No frame runs between this and the relaunch, so only the save at exit can keep it. An empty
  // string counts as a value and must not give way to the fallback.
  Preferences::SetString("last", "");
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("gold"), -7);
  EXPECT_EQ(Preferences::GetString(odd), odd);
  EXPECT_EQ(Preferences::GetString("last", "fallback"), "");
  EXPECT_FALSE(Preferences::HasKey("never"));
}

TEST_F(SavedProgress, WhatIsSetWhileSavingGoesIntoTheSameSave) {
  // The listener sees the 5 that is about to be saved and adds 10 to the same save.
  Preferences::Saving().Connect([] { Preferences::SetInt("copy", Preferences::GetInt("gold") * 2); });
  Preferences::SetInt("gold", 5);
  RunFrames();
  EXPECT_EQ(OnDisk("gold"), StoredValue(5));
  EXPECT_EQ(OnDisk("copy"), StoredValue(10));
}

TEST_F(SavedProgress, ValuesOfAnotherTypeGiveTheFallbackAndNumbersReadAsText) {
  Quit();
  // The text '12' must not be parsed into a number, and 99999999999 is beyond a 32-bit int, whose
  // largest value is 2147483647. SQLite accepts a NULL in a text primary key, so loading has to
  // cope with such a row too.
  Database(File()).Run(
      "INSERT INTO prefs VALUES ('text', '12'), ('int', 12), ('real', 1.5), ('blob', x'ff'), ('null', NULL),"
      "('huge', 99999999999), (NULL, 1)");
  Relaunch();
  for (const char* key : {"text", "real", "blob", "null", "huge", "missing"}) {
    EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
  }
  for (const char* key : {"blob", "null", "missing"}) EXPECT_EQ(Preferences::GetString(key, "none"), "none") << key;
  const std::pair<const char*, const char*> numbers[] = {{"int", "12"}, {"real", "1.5"}, {"huge", "99999999999"}};
  for (const auto& [key, text] : numbers) EXPECT_EQ(Preferences::GetString(key, "none"), text) << key;
  EXPECT_TRUE(Preferences::HasKey("text"));
  // Values of unexpected types are no damage, so the player is told nothing.
  EXPECT_EQ(Preferences::PendingNotice(), nullptr);
}

/// The game's file, with its table made again by `table` and its values copied over, and then `statements` run.
void Remake(const fs::path& file, const std::string& table, const std::vector<const char*>& statements = {}) {
  // Renaming frees the name for the new table. The copy names its columns, so the table may have
  // others besides key and value, and the extra statements come last, so that a trigger among them
  // does not fire for the copied rows.
  Database database(file);
  database.Run("ALTER TABLE prefs RENAME TO saved");
  database.Run(table.c_str());
  database.Run("INSERT INTO prefs(key, value) SELECT key, value FROM saved");
  database.Run("DROP TABLE saved");
  for (const char* statement : statements) database.Run(statement);
}

constexpr const char* kGamesTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

TEST_F(SavedProgress, AFileThatCouldRunCodeOrFailTheGamesWritesIsDamaged) {
  Preferences::SetString("GSM_InventoryKey_WF_Skin_ninja", "true");
  Quit();
  const std::string good = ReadFile(File());
  // Each entry is a table and the statements run after it. Some would run code of their own during
  // reads or writes, as triggers, views and computed columns do. Others change what is stored or
  // refuse it: under NOCASE "Gold" and "gold" are one key, an INTEGER column turns the text '12'
  // into a number, and a unique index on value refuses a second skin marked "true".
  const std::vector<std::pair<std::string, std::vector<const char*>>> foreign = {
      {kGamesTable,
       {"CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key LIKE 'GSM_Inventory%'; END"}},
      {kGamesTable, {"CREATE TABLE other(x)", "CREATE TRIGGER elsewhere AFTER INSERT ON other BEGIN SELECT 1; END"}},
      {kGamesTable, {"CREATE VIEW everything AS SELECT * FROM prefs"}},
      {kGamesTable, {"CREATE VIRTUAL TABLE words USING fts5(text)"}},
      {kGamesTable, {"CREATE UNIQUE INDEX one_each ON prefs(value)"}},
      {kGamesTable, {"CREATE INDEX computed ON prefs(abs(value))"}},
      {kGamesTable, {"CREATE INDEX some ON prefs(value) WHERE value > 0"}},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)", {}},
      {"CREATE TABLE prefs(key INT PRIMARY KEY, value)", {}},
      {"CREATE TABLE prefs(key TEXT UNIQUE, value)", {}},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)", {}},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, kept)", {}},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, length AS (length(value)))", {}},
      {"CREATE VIEW prefs AS SELECT 'GSM_InventoryKey_WF_Skin_ninja' AS key, 'true' AS value", {}},
  };
  for (const auto& [table, statements] : foreign) {
    const std::string what = table + (statements.empty() ? "" : "; " + std::string(statements.back()));
    // Clears the file that the previous case had moved aside as well, so the expected name carries
    // no number.
    fs::remove_all(options.dataFolder);
    fs::create_directories(options.dataFolder);
    std::ofstream(File()) << good;
    // Rows cannot be copied into a view, so it takes the place of the table directly. It offers
    // the very key looked for below, which shows that its content is not read.
    if (table.starts_with("CREATE VIEW")) {
      Database database(File());
      database.Run("DROP TABLE prefs");
      database.Run(table.c_str());
    } else {
      Remake(File(), table, statements);
    }
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("GSM_InventoryKey_WF_Skin_ninja")) << what;
    const StoreNotice* notice = Preferences::PendingNotice();
    ASSERT_NE(notice, nullptr) << what;
    EXPECT_EQ(notice->kind, StoreNotice::Kind::Damaged);
    EXPECT_EQ(notice->file, options.dataFolder / "progress.db.damaged");

    // After the old file is moved aside, a new store has to take writes again.
    Preferences::SetString("GSM_InventoryKey_WF_Skin_cat", "true");
    Quit();
    EXPECT_EQ(OnDisk("GSM_InventoryKey_WF_Skin_cat"), StoredValue("true")) << what;
  }
}

TEST_F(SavedProgress, AFileIsJudgedByWhatItsTableHoldsNotByHowItWasSpelled) {
  Preferences::SetString("GSM_InventoryKey_WF_Skin_ninja", "true");
  Preferences::SetInt("GSM_WalletKey_gold", 1234);
  Quit();
  const std::string good = ReadFile(File());
  // SQLite ignores case in table and column names, so "PREFS" with "Key" is the same table. The
  // CHECK would refuse any key ending in "cat", which is what the write below uses.
  const std::vector<std::pair<std::string, std::vector<const char*>>> alike = {
      {"create table prefs (key text primary key, value)", {}},
      {R"(CREATE TABLE "PREFS" ("Key" Text NOT NULL, "Value" DEFAULT 0, PRIMARY KEY ("Key")) WITHOUT ROWID)", {}},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, CHECK (key NOT LIKE '%cat'))", {}},
      {kGamesTable, {"CREATE INDEX by_value ON prefs(value COLLATE NOCASE)"}},
      {kGamesTable, {"CREATE TABLE notes(text)", "CREATE INDEX by_text ON notes(text)"}},
  };
  for (const auto& [table, statements] : alike) {
    const std::string what = table + (statements.empty() ? "" : "; " + std::string(statements.back()));
    fs::remove_all(options.dataFolder);
    fs::create_directories(options.dataFolder);
    std::ofstream(File()) << good;
    Remake(File(), table, statements);
    Relaunch();
    EXPECT_EQ(Preferences::PendingNotice(), nullptr) << what;
    EXPECT_EQ(Preferences::GetString("GSM_InventoryKey_WF_Skin_ninja"), "true") << what;
    EXPECT_EQ(Preferences::GetInt("GSM_WalletKey_gold"), 1234) << what;

    // The game's own writes go in, even those that a rule of the table would refuse.
    Preferences::SetString("GSM_InventoryKey_WF_Skin_cat", "true");
    Preferences::SetInt("GSM_WalletKey_gold", 99);
    Quit();
    EXPECT_FALSE(fs::exists(options.dataFolder / "progress.db.damaged")) << what;
    EXPECT_EQ(OnDisk("GSM_InventoryKey_WF_Skin_cat"), StoredValue("true")) << what;
    EXPECT_EQ(OnDisk("GSM_WalletKey_gold"), StoredValue(99)) << what;
  }
}

TEST_F(SavedProgress, DamagedFilesAreMovedAsideAndAllKept) {
  // Makes the file much longer than 4096 bytes, which the cases below rely on when they cut it or
  // overwrite its tail.
  Preferences::SetString("long", std::string(20'000, 'x'));
  Quit();
  const std::string good = ReadFile(File());
  // The first content has no SQLite header, the second breaks off halfway, and the third has a
  // sound beginning followed by rubbish. They run in one folder that is not cleared, so the names
  // count up and no earlier file may be overwritten.
  const std::pair<const char*, std::string> cases[] = {
      {"progress.db.damaged", "This is not a database, though it is long enough to be taken for one."},
      {"progress.db.damaged-2", good.substr(0, good.size() / 2)},
      {"progress.db.damaged-3", good.substr(0, 4096) + std::string(good.size() - 4096, '\xab')}};

  for (const auto& [aside, content] : cases) {
    std::ofstream(File()) << content;
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("long"));
    ASSERT_NE(Preferences::PendingNotice(), nullptr);
    EXPECT_EQ(Preferences::PendingNotice()->kind, StoreNotice::Kind::Damaged);
    EXPECT_EQ(Preferences::PendingNotice()->file, options.dataFolder / aside);
    Preferences::SetInt("gold", 1);
    Quit();
    EXPECT_EQ(OnDisk("gold"), StoredValue(1));
  }
  // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure message.
  for (const auto& [aside, content] : cases) EXPECT_TRUE(ReadFile(options.dataFolder / aside) == content) << aside;
  EXPECT_EQ(CountLogged("is damaged"), 3);
}

/// The kinds of the notices so far, each taken as shown.
std::vector<StoreNotice::Kind> TakeNotices() {
  std::vector<StoreNotice::Kind> kinds;
  // Asks for the notice anew after each NoticeShown until none is left, so a second call returns
  // only what came up in between.
  for (; Preferences::PendingNotice(); Preferences::NoticeShown()) kinds.push_back(Preferences::PendingNotice()->kind);
  return kinds;
}

TEST_F(SavedProgress, AFullDiskIsReportedOnceAndTheSaveRetried) {
  {
    const FullDisk full;
    Preferences::SetInt("gold", 100);
    // Long enough for several tries, as one comes within five seconds further down, yet they may
    // log only one line.
    RunSeconds(12);
    // Changed while saving already fails, so it has to go along with the gold in the later save.
    Preferences::SetInt("skin", 1);
    RunFrames();
  }
  EXPECT_EQ(CountLogged("Cannot save progress"), 1);
  EXPECT_EQ(Preferences::GetInt("gold"), 100);
  ASSERT_NE(Preferences::PendingNotice(), nullptr);
  EXPECT_EQ(Preferences::PendingNotice()->trouble, DiskTrouble::Full);
  EXPECT_THAT(TakeNotices(), testing::ElementsAre(StoreNotice::Kind::NotSaving));

  // There is room again, but the next try is not due yet.
  RunFrames();
  EXPECT_EQ(OnDisk("gold"), StoredValue()) << "retried in every frame";
  RunSeconds(5);
  EXPECT_EQ(OnDisk("gold"), StoredValue(100));
  EXPECT_EQ(OnDisk("skin"), StoredValue(1));
  EXPECT_THAT(TakeNotices(), testing::ElementsAre(StoreNotice::Kind::SavingAgain));
}

TEST_F(SavedProgress, EveryNewFailureIsReportedAgainOnceSavingHadWorkedAgain) {
  for (int round = 1; round <= 2; ++round) {
    {
      const FullDisk full;
      // A new value in each round gives the store something to save again.
      Preferences::SetInt("gold", round);
      RunSeconds(6);
    }
    EXPECT_THAT(TakeNotices(), testing::ElementsAre(StoreNotice::Kind::NotSaving)) << "round " << round;
    // The count covers the whole test: one line after the first round, two after the second.
    EXPECT_EQ(CountLogged("Cannot save progress"), round);
    RunSeconds(5);
    EXPECT_EQ(OnDisk("gold"), StoredValue(round));
    EXPECT_THAT(TakeNotices(), testing::ElementsAre(StoreNotice::Kind::SavingAgain)) << "round " << round;
  }
}

TEST_F(SavedProgress, AStoreAtRestIsReadFromAFullDisk) {
  Preferences::SetInt("gold", 100);
  Quit();
  // Left in the mode of the log, as by a launch that could not tidy up: reading it through the log wants room.
  Database(File()).Run("PRAGMA journal_mode = WAL");
  {
    const FullDisk full;
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 100);
    Quit();

    // A first launch on a full disk, and the one after it.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
    Relaunch();
    Preferences::SetInt("gold", 5);
    Quit();
    // Under the limit files can be created but get no content, so this launch may meet an empty
    // one. That must not be reported as damage.
    Relaunch();
    EXPECT_EQ(Preferences::PendingNotice(), nullptr);
    Quit();
  }
  EXPECT_EQ(CountLogged("Cannot read"), 0);
}

TEST_F(SavedProgress, AReadOnlyStoreIsReadAndSavedOnceItCanBe) {
  constexpr uid_t kNobody = 65534;
  constexpr auto kReadOnly = static_cast<fs::perms>(0555);
  Preferences::SetInt("gold", 100);
  Quit();
  // Mode 0555 still allows reading and entering. With the folders closed as well, SQLite cannot
  // create a journal beside the file.
  for (const fs::path& path : {File(), options.dataFolder, folder.Path()}) fs::permissions(path, kReadOnly);
  // True only if the switch to another user was made and worked, so it is undone in just that
  // case.
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;  // Permissions do not bind root.
  {
    // A launch of its own scope ends at the closing brace, after the permissions are back, and its
    // last save can then write the 200.
    const Launch launch(options);
    EXPECT_EQ(Preferences::GetInt("gold"), 100);
    Preferences::SetInt("gold", 200);
    Preferences::EndFrame();
    EXPECT_EQ(CountLogged("Cannot save progress"), 1);
    ASSERT_NE(Preferences::PendingNotice(), nullptr);
    EXPECT_EQ(Preferences::PendingNotice()->kind, StoreNotice::Kind::NotSaving);
    EXPECT_EQ(Preferences::PendingNotice()->trouble, DiskTrouble::ReadOnly);

    // Root has to return first, because the other user does not own these paths and may not change
    // their modes.
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    for (const fs::path& path : {File(), options.dataFolder, folder.Path()})
      fs::permissions(path, fs::perms::owner_all);
  }
  EXPECT_EQ(OnDisk("gold"), StoredValue(200));
}

TEST_F(SavedProgress, AFolderInUseRefusesTheLaunchAndAFileInUseIsLeftAlone) {
  Preferences::SetInt("gold", 100);
  // The running launch holds the folder, and the lock refuses a second holder even within one
  // process.
  EXPECT_THROW(FolderLock{options.dataFolder}, std::runtime_error);
  Quit();
  {
    const FolderLock otherCopy(options.dataFolder);
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  }
  {
    // Halfway through a write of its own, so that the file can be read only once it is done.
    Database otherProgram(File());
    otherProgram.Run("BEGIN EXCLUSIVE");
    otherProgram.Run("INSERT INTO prefs VALUES ('other', 1)");
    Relaunch();
    EXPECT_EQ(CountLogged("locked"), 1);
    ASSERT_NE(Preferences::PendingNotice(), nullptr);
    EXPECT_EQ(Preferences::PendingNotice()->kind, StoreNotice::Kind::Unreadable);
    EXPECT_FALSE(Preferences::HasKey("gold"));
    // The launch could not read the 100 in the file, so saving this 0 would destroy progress it
    // knows nothing of. Six seconds leave time for a retry to do so.
    Preferences::SetInt("gold", 0);
    RunSeconds(6);
    // Frees the file before Quit, so the save at exit could get through as well, and still the 100
    // has to survive.
    otherProgram.Run("ROLLBACK");
    Quit();
  }
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("gold"), 100);
}

TEST_F(SavedProgress, AProcessKilledWhileSavingLeavesWholeFrames) {
  constexpr int kKeys = 40;
  const auto keyName = [](int key) { return "key" + std::to_string(key); };
  // Padding makes a frame large: 40 values of about 1001 bytes are some 40 KB, so saving one takes
  // many writes and the limit can fall between them.
  const auto valueOf = [](int frame) { return std::to_string(frame) + std::string(1000, ' '); };
  // The noexcept keeps an exception from unwinding into the child's copy of the test runner; it
  // ends the process instead, and not by the signal the parent expects.
  const auto saveUntilKilled = [&](rlim_t limit) noexcept {
    Relaunch();
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so nothing gets a chance
    // to tidy up the store.
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    const rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    for (int frame = 0; frame < 100; ++frame) {
      for (int key = 0; key < kKeys; ++key) Preferences::SetString(keyName(key), valueOf(frame));
      Preferences::SetInt("frame", frame);
      Preferences::SetInt("limit", static_cast<int>(limit));
      RunFrames();
    }
    // Reached only if the limit was never hit. The parent then sees a normal exit and fails.
    _exit(0);
  };

  // The system kills the child at the very write that passes the limit, which is moved through several commits.
  for (rlim_t limit = 150'000; limit < 300'000; limit += 12'345) {
    // The store must be closed before the fork, since an SQLite connection may not be carried into
    // a child process.
    Quit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveUntilKilled(limit);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Relaunch();
    // The child saves its limit with each frame, so finding this one proves that at least one of
    // its frames was committed. An older limit would come from an earlier child.
    ASSERT_EQ(Preferences::GetInt("limit"), limit) << "finished frames were lost";
    // All 40 keys must carry the number of the one saved frame; a mixture would mean that half a
    // save got through.
    const std::string expected = valueOf(Preferences::GetInt("frame"));
    for (int key = 0; key < kKeys; ++key) ASSERT_TRUE(Preferences::GetString(keyName(key)) == expected) << key;
  }
}

}  // namespace
}  // namespace kerflop
