/*
 * Turns a program's arguments into launch options, runs the program with them, and turns whatever
 * it throws into an exit status. `RunProgram` starts from the program's defaults and registers the
 * engine's flags, then the program's own. During the parse, their callbacks write to the one
 * `LaunchOptions` that `run` receives. Default folders are filled in only after that, so that they
 * do not override a flag.
 */
#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/log.h"
#include "platform/render/window.h"
#include "platform/resources/resources.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;

fs::path PlayersDataFolder(const std::string& name) {
  const char* const xdg = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts; a relative one is passed over in favour of `HOME`.
  if (xdg && *xdg == '/') return fs::path(xdg) / name;
  const char* const home = std::getenv("HOME");
  if (!home) throw std::runtime_error("there is no home folder to keep progress in; name one with --data");
  return fs::path(home) / ".local/share" / name;
}

void ReadSize(const std::string& text, LaunchOptions& options) {
  char rest = 0;
  // The `%c` catches anything after the height, so just one count is right: 1280x720 gives 2,
  // 1280x720p gives 3 and 1280 gives 1. At most five digits are read, which keeps each number
  // within an `int`.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
      std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
}

void AddEngineFlags(CLI::App& app, const ProgramInfo& program, LaunchOptions& options) {
  app.add_option("--data", options.dataFolder, "Where progress is kept")->type_name("DIR");
  // Each `--content` takes one folder, so that a bare argument after it is left for the program's
  // own positional text.
  app.add_option("--content", options.contentFolders, "Where the content is; if repeated, searched in that order")
      ->type_name("DIR")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory.description(""));
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options); }, "In pixels (default 1280x720)")
      ->type_name("WxH");
  app.add_flag("--verbose", options.verbose, "Show the log's debug lines");
  if (!program.version.empty()) app.set_version_flag("--version", program.version);
}

void AddProgramFlag(CLI::App& app, const ProgramFlag& flag, LaunchOptions& options) {
  // The callback runs during the parse but holds references, so `flag` and `options` must live
  // until then, as they do in `RunProgram`.
  const auto take = [&flag, &options](const std::string& value) {
    try {
      flag.take(value, options);
    } catch (const std::invalid_argument& refusal) {
      // As a parse error this ends in the bad-usage status; an `invalid_argument` let through
      // would count as a failure of the program.
      throw CLI::ValidationError(flag.name, refusal.what());
    }
  };
  // With no value name, the leading dash decides: `--name` becomes a switch, while a bare NAME is
  // positional and still takes text.
  if (flag.valueName.empty() && flag.name.starts_with("-")) {
    app.add_flag_callback(
        flag.name, [take] { take(""); }, flag.help);
    return;
  }
  CLI::Option* const option = app.add_option_function<std::string>(flag.name, take, flag.help);
  if (!flag.valueName.empty()) option->type_name(flag.valueName);
  if (!flag.choices.empty()) option->check(CLI::IsMember(flag.choices));
  if (flag.required) option->required();
}

/// Decoded pictures, and the bands they are drawn in, are large and short-lived. Once one such block has been freed,
/// the C library would take the next ones into its heap, which cannot give their room back while smaller blocks live
/// above them; kept out of it, each goes back to the system whole when freed. Whoever tuned the heap himself keeps his
/// choice.
void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 128 * 1024;
  const char* const tunables = std::getenv("GLIBC_TUNABLES");
  if (std::getenv("MALLOC_MMAP_THRESHOLD_") || (tunables && std::strstr(tunables, "mmap_threshold"))) return;
  // Setting the threshold, even to glibc's usual starting value, also stops glibc from raising it
  // when large blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

int RunProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<int(LaunchOptions)>& run) {
  KeepLargeBlocksOutOfTheHeap();
  LaunchOptions options = program.defaults;
  CLI::App app(program.description);
  bool opensWindow = false;
  try {
    AddEngineFlags(app, program, options);
    for (const ProgramFlag& flag : program.flags) AddProgramFlag(app, flag, options);
    app.parse(argc, argv);
    // Noted now, because `options` has been moved from by the time the last handler asks.
    opensWindow = !options.headless;

    if (options.contentFolders.empty()) options.contentFolders = {Resources::DefaultFolder()};
    if (!program.dataFolderName.empty() && options.dataFolder.empty()) {
      options.dataFolder = PlayersDataFolder(program.dataFolderName);
    }
    return run(std::move(options));
  } catch (const CLI::Success& request) {
    // CLI11 reports `--help` and `--version` by throwing. `Success` derives from `ParseError`, so
    // it has to be caught first.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Error("{} (see --help)", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    if (opensWindow) Window::ShowFailure(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace kerflop
