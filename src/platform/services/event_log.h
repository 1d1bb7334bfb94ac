#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kerflop {

struct EventParameter {
  std::string name;
  std::variant<std::string, double> value;

  bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

struct RecordedEvent {
  std::string service;  ///< "analytics", "engine" or "attribution".
  std::string name;
  EventParameters parameters;

  bool operator==(const RecordedEvent&) const = default;
};

/// "events.jsonl" in the data folder: one JSON object a line, for what would otherwise be sent over the network.
class EventLog {
 public:
  /// A file that would grow beyond this becomes "events.old.jsonl", in place of the one before.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  /// An event that cannot be written is dropped, with one line in the log for the whole launch.
  static void Append(const RecordedEvent& event);

  /// What the file holds, earlier launches included, oldest first.
  static std::vector<RecordedEvent> Read();
};

}  // namespace kerflop
