#include "platform/core/log.h"

#include <cstdio>
#include <string>

namespace kerflop {
namespace {

// The log belongs to the process: it has to work before a launch and after it.
bool verboseLog = false;

Log::Sink& RedirectedSink() {
  static Log::Sink sink;
  return sink;
}

std::string_view Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return "debug: ";
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    case Log::Level::Info: break;
  }
  return "";
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
  if (const Sink& sink = RedirectedSink()) return sink(level, message);
  if (level == Level::Debug && !verboseLog) return;
  std::fputs(fmt::format("kerflop: {}{}\n", Prefix(level), message).c_str(), stderr);
}

void Log::SetVerbose(bool verbose) { verboseLog = verbose; }

void Log::Redirect(Sink sink) { RedirectedSink() = std::move(sink); }

bool Log::IsDebugWanted() { return verboseLog || RedirectedSink(); }

}  // namespace kerflop
