#pragma once

#include <memory>
#include <string>

#include "platform/services/event_log.h"
#include "platform/services/service.h"

namespace kerflop {

/// Where the game reports what the player does. The local one writes to the `EventLog`.
class Analytics : public Service<Analytics> {
 public:
  static std::unique_ptr<Analytics> MakeLocal();

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

  /// A custom event for the engine's own statistics, which are kept apart from the game's.
  virtual void LogEngineEvent(const std::string& name, const EventParameters& data) = 0;
};

}  // namespace kerflop
