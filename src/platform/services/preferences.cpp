/*
 * Keeps the stored values in memory and writes the changed ones to the progress file at the end of
 * a frame. The public functions share one Progress for the launch; making it locks the folder,
 * then loads the file. Set puts a change in both maps, and Save empties the unsaved one only once
 * the file has taken it. Notices about trouble wait in a queue until they are taken off.
 */
#include "platform/services/preferences.h"

#include <deque>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/services/folder_lock.h"
#include "platform/services/progress_file.h"

namespace kerflop {
namespace {

constexpr float kRetrySeconds = 5;

/// The values in memory, and those of them that the file does not have yet.
class Progress {
 public:
  Signal<> saving;
  std::deque<StoreNotice> notices;

  Progress() {
    try {
      LoadedProgress loaded = file.Load();
      values = std::move(loaded.values);
      if (loaded.damagedCopy) notices.push_back({StoreNotice::Kind::Damaged, DiskTrouble::Other, *loaded.damagedCopy});
    } catch (const ProgressUnreadable& error) {
      Log::Error("{}. Progress is kept in memory only until the game is started again", error.what());
      readable = false;
      notices.push_back({StoreNotice::Kind::Unreadable, error.trouble, file.Path()});
    }
  }

  // Tries whatever EndFrame's wait says, since no later frame will come. The members are still
  // whole here, so the file is open and the folder locked.
  ~Progress() { Save(); }

  const StoredValue* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  void Set(std::string_view key, StoredValue value) {
    // An equal value is not queued, so setting the same thing every frame causes no writes. The
    // type counts too: the text "5" replaces the number 5.
    if (const StoredValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), value);
    unsaved.insert_or_assign(std::string(key), std::move(value));
  }

  // Listeners are called even while a retry is pending, and what they set joins the unsaved
  // values. After a failure at 12 seconds of real time, the next attempt comes at 17.
  void EndFrame() {
    saving.Emit();
    if (retryAt && Time::RealNow() < *retryAt) return;
    if (!Save()) retryAt = Time::RealNow() + kRetrySeconds;
  }

 private:
  // False means that a write failed; the unsaved values then stay, and go out with later changes
  // on the next try. EndFrame sets retryAt only after this returns, so it is still empty at the
  // first failure, and one warning and one notice cover the whole run of failures.
  bool Save() {
    // What could not be read must not be written over with less.
    if (unsaved.empty() || !readable) return true;
    try {
      file.Write(unsaved);
    } catch (const std::exception& error) {
      if (!retryAt) {
        Log::Warning("Cannot save progress to {} for now: {}", file.Path().string(), error.what());
        const auto* fault = dynamic_cast<const DatabaseError*>(&error);
        Notify({StoreNotice::Kind::NotSaving, fault ? fault->trouble : DiskTrouble::Other, file.Path()});
      }
      return false;
    }
    if (retryAt) {
      Log::Info("Progress is being saved again");
      Notify({StoreNotice::Kind::SavingAgain, DiskTrouble::Other, file.Path()});
    }
    retryAt.reset();
    unsaved.clear();
    return true;
  }

  void Notify(StoreNotice notice) { notices.push_back(std::move(notice)); }

  // Nobody plays a headless launch, so it need not wait for the disk.
  static Durability WantedDurability() {
    return Launch::Options().headless ? Durability::SurvivesCrash : Durability::SurvivesPowerLoss;
  }

  // Must stay declared before the file: members are built in this order and destroyed in reverse,
  // so the folder is locked before the file is touched and until it is closed.
  FolderLock lock{Launch::Options().dataFolder};
  ProgressFile file{Launch::Options().dataFolder / "progress.db", WantedDurability()};
  StoredValues values;
  StoredValues unsaved;
  bool readable = true;
  std::optional<float> retryAt;  ///< Set while saving fails.
};

Progress& State() { return Launch::State<Progress>(); }

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // Find gives null for a missing key, and get_if passes a null pointer on as null, so that case
  // ends at the fallback as well.
  const StoredValue* value = State().Find(key);
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  // A number that another program put in place of a text means the same digits.
  if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
  return std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* number = std::get_if<int>(State().Find(key));
  return number ? *number : fallback;
}

bool Preferences::HasKey(std::string_view key) { return State().Find(key) != nullptr; }

void Preferences::SetString(std::string_view key, std::string value) { State().Set(key, std::move(value)); }

void Preferences::SetInt(std::string_view key, int value) { State().Set(key, value); }

Signal<>& Preferences::Saving() { return State().saving; }

// Points into the queue. Notices added later go to the back and leave it valid, but NoticeShown
// removes what it points to.
const StoreNotice* Preferences::PendingNotice() {
  const auto& notices = State().notices;
  return notices.empty() ? nullptr : &notices.front();
}

void Preferences::NoticeShown() {
  auto& notices = State().notices;
  if (!notices.empty()) notices.pop_front();
}

void Preferences::Open() { State(); }

void Preferences::EndFrame() { State().EndFrame(); }

}  // namespace kerflop
