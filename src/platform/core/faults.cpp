/*
 * Counts the faults of a launch and logs each distinct message once. Both forms of `Report` end in
 * the one that takes text, so the same error from two paths is logged twice.
 */
#include "platform/core/faults.h"

#include <set>
#include <string>

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace kerflop {
namespace {

struct FaultRecord {
  int count = 0;
  std::set<std::string, std::less<>> logged;
};

}  // namespace

void Faults::Report(std::string_view message) {
  auto& record = Launch::State<FaultRecord>();
  ++record.count;
  if (record.logged.emplace(message).second) Log::Write(Log::Level::Error, message);
}

void Faults::Report(const Object* culprit, const std::exception& error) {
  Report(culprit ? fmt::format("{}: {}", culprit->Path(), error.what()) : error.what());
}

int Faults::Count() { return Launch::State<FaultRecord>().count; }

}  // namespace kerflop
