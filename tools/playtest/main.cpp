/*
 * Runs the game unseen and plays one script on it. `Describe` declares the flags, whose handlers
 * write either into the launch options or into the `Request` that `main` owns; `Play` then builds
 * the application from both and hands a driver to `PlayScript`. Failures travel as exceptions out
 * of `Play`, which returns 0 only when the script ran to its end.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/game.h"
#include "driver/script.h"
#include "platform/command_line.h"
#include "platform/core/faults.h"
#include "platform/core/temporary_folder.h"

namespace kerflop {
namespace {

// The whole text must be the number, so "12x" and an empty text are refused, and so is a value
// that does not fit the type. A minus is refused for an unsigned type.
template <class Number>
Number ReadWhole(const std::string& text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) throw std::invalid_argument("expected a whole number");
  return number;
}

struct Request {
  GameOptions game;
  std::string script;  ///< A file, or - for standard input.
  std::string scene;   ///< The one to begin with, if not the usual.
};

// The handlers keep a reference to the request, so it must live until the command line has been
// read.
ProgramInfo Describe(Request& request) {
  ProgramInfo program = GameProgram("Plays Kerflop by a script, unseen.", request.game);
  // A fixed seed and language make runs comparable unless flags say otherwise. The time of launch
  // stays the real one, so a script that depends on the date needs `--utc`.
  program.defaults.headless = true;
  program.defaults.seed = 1;
  program.defaults.locale = "en";
  program.flags.push_back(
      {.name = "--seed",
       .help = "For the random source (default 1)",
       .valueName = "N",
       .take = [](const std::string& text, LaunchOptions& options) { options.seed = ReadWhole<std::uint64_t>(text); }});
  program.flags.push_back(
      {.name = "--utc",
       .help = "Seconds since 1970 at launch (default now)",
       .valueName = "SECONDS",
       .take = [](const std::string& text, LaunchOptions& options) { options.utc = ReadWhole<std::int64_t>(text); }});
  program.flags.push_back({.name = "--locale",
                           .help = "The system's language (default en)",
                           .valueName = "LANGUAGE",
                           .take = [](const std::string& text, LaunchOptions& options) { options.locale = text; }});
  program.flags.push_back({.name = "--phone",
                           .help = "A touch device with a notch",
                           .take = [](const std::string&, LaunchOptions& options) { options.phone = true; }});
  program.flags.push_back({.name = "--scene",
                           .help = "The scene to begin with, instead of the first",
                           .valueName = "NAME",
                           .take = [&request](const std::string& text, LaunchOptions&) { request.scene = text; }});
  program.flags.push_back({.name = "SCRIPT",
                           .help = "The script to play, or - for standard input",
                           .required = true,
                           .take = [&request](const std::string& text, LaunchOptions&) { request.script = text; }});
  return program;
}

int Play(const Request& request, LaunchOptions options) {
  const bool fromInput = request.script == "-";
  std::ifstream file(request.script);
  if (!fromInput && !file) throw PlaytestFailure("cannot read " + request.script);

  // Made before the application and so destroyed after it: the folder is there for as long as the
  // game may write to it. It serves only if no data folder was given.
  const TemporaryFolder scratch;
  if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
  GameDefinition game = DefineGame(request.game);
  if (!request.scene.empty()) game.firstScene = request.scene;

  Application application(std::move(options), game);
  // `PlayScript` counts faults from its own start, so those of the launch would go unnoticed
  // without this check.
  if (Faults::Count() > 0) throw PlaytestFailure("the engine caught an error at launch");
  Driver driver(application);
  PlayScript(driver, fromInput ? std::cin : file, request.script, std::cout);
  return 0;
}

}  // namespace
}  // namespace kerflop

int main(int argc, char** argv) {
  using namespace kerflop;
  // Lives here because it is filled in after `Describe` has returned, and read later still, by the
  // lambda.
  Request request;
  return RunProgram(Describe(request), argc, argv,
                    [&request](LaunchOptions options) { return Play(request, std::move(options)); });
}
