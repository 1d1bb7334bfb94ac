/*
 * Turns each event into one line of JSON at the end of a file, and such lines back into events.
 * Append opens the file anew on each call, so the one thing kept between calls is a flag for the
 * launch that holds back repeated warnings. ToLine and FromJson have to agree on the key names, or
 * what is written does not come back.
 */
#include "platform/services/event_log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct EventLogState {
  bool failureReported = false;
};

fs::path LogPath() { return Launch::Options().dataFolder / "events.jsonl"; }

std::string ToLine(const RecordedEvent& event) {
  Json line{{"event", event.name}, {"service", event.service}, {"utc", Time::UtcSeconds()}};
  for (const EventParameter& parameter : event.parameters) {
    // The first parameter creates the "parameters" object, so an event with none has no such key,
    // and FromJson then falls back to an empty object. Of two parameters with one name, the later
    // value stays.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  // Names are built from saved ids, which need not be valid UTF-8.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

RecordedEvent FromJson(const Json& line) {
  RecordedEvent event{line.value("service", ""), line.value("event", "")};
  const Json parameters = line.value("parameters", Json::object());
  for (const auto& [name, value] : parameters.items()) {
    if (value.is_number()) event.parameters.emplace_back(name, value.get<double>());
    if (value.is_string()) event.parameters.emplace_back(name, value.get<std::string>());
  }
  return event;
}

// A missing file gives an error from file_size, which counts as room, as the append will create
// it. The limit itself still fits: at 1048500 bytes a line of 76 is appended, while one of 77 has
// the file renamed first.
bool MakeRoom(const fs::path& path, std::size_t bytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size + bytes <= EventLog::kMaxBytes) return true;
  fs::rename(path, path.parent_path() / "events.old.jsonl", error);
  return !error;
}

/// A disk that filled up in the middle of a line leaves it cut short; the next one must not be glued onto it.
bool EndsInTheMiddleOfALine(const fs::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() <= 0) return false;
  file.seekg(-1, std::ios::end);
  return file.get() != '\n';
}

}  // namespace

void EventLog::Append(const RecordedEvent& event) {
  const fs::path path = LogPath();
  const std::string line = (EndsInTheMiddleOfALine(path) ? "\n" : "") + ToLine(event);
  if (MakeRoom(path, line.size()) && std::ofstream(path, std::ios::app) << line << std::flush) return;
  if (!std::exchange(Launch::State<EventLogState>().failureReported, true)) {
    Log::Warning("Cannot record events in {}", path.string());
  }
}

std::vector<RecordedEvent> EventLog::Read() {
  std::vector<RecordedEvent> events;
  std::ifstream file(LogPath());
  for (std::string text; std::getline(file, text);) {
    const Json line = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object, so blank and cut-off
    // lines are passed over.
    if (line.is_object()) events.push_back(FromJson(line));
  }
  return events;
}

}  // namespace kerflop
