#include "framework/core/contemplator.h"

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace kerflop::inline Lumenkit {

using EngineLog = kerflop::Log;

Contemplator::Switches::Switches() : debug(LK_DEBUG), verbose(LK_VERBOSE) {
  if (!debug) EngineLog::Debug("Contemplator's LK_DEBUG is not enabled. Logs won't be printed.");
  if (!verbose) EngineLog::Debug("Contemplator's LK_VERBOSE is not enabled. Verbose logs won't be printed.");
}

Contemplator::Switches& Contemplator::switches() { return Launch::State<Switches>(); }

ReturnCode Contemplator::ReportReturnCode(ReturnCode returnCode, std::string_view callerString, bool isVerbose) {
  LogTypes level = LogTypes::INFO;
  if (DataTypes::IsWarningCode(returnCode)) level = LogTypes::WARNING;
  if (DataTypes::IsErrorCode(returnCode)) level = LogTypes::ERROR;
  WriteIf(isVerbose ? switches().verbose : switches().debug, level, callerString, "answered",
          static_cast<int>(returnCode));
  return returnCode;
}

void Contemplator::Write(LogTypes level, std::string_view line) {
  if (line.ends_with(' ')) line.remove_suffix(1);
  switch (level) {
    case LogTypes::WARNING: return EngineLog::Write(EngineLog::Level::Warning, line);
    case LogTypes::ERROR: return EngineLog::Write(EngineLog::Level::Error, line);
    case LogTypes::INFO: return EngineLog::Write(EngineLog::Level::Info, line);
  }
}

}  // namespace kerflop::inline Lumenkit
