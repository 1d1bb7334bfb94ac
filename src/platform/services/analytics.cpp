/*
 * Appends both kinds of analytics event to the `EventLog`, the game's under "analytics" and the
 * engine's under "engine", so that a reader can tell them apart.
 */
#include "platform/services/analytics.h"

namespace kerflop {
namespace {

class AnalyticsRecorder final : public Analytics {
  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    EventLog::Append({"analytics", name, parameters});
  }

  void LogEngineEvent(const std::string& name, const EventParameters& data) override {
    EventLog::Append({"engine", name, data});
  }
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() { return std::make_unique<AnalyticsRecorder>(); }

}  // namespace kerflop
