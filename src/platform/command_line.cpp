#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;

fs::path PlayersDataFolder() {
  const char* const xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fs::path(xdg) / "kerflop";
  const char* const home = std::getenv("HOME");
  if (!home) throw std::runtime_error("there is no home folder to keep progress in; name one with --data");
  return fs::path(home) / ".local/share/kerflop";
}

void ReadSize(const std::string& text, LaunchOptions& options) {
  char rest = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
      std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
}

void AddCommonFlags(CLI::App& app, LaunchOptions& options) {
  const std::map<std::string, AdInventory> inventories = {
      {"all", AdInventory::All}, {"rewarded", AdInventory::Rewarded}, {"none", AdInventory::None}};

  app.add_option("--data", options.dataFolder, "Where progress is kept")->type_name("DIR");
  app.add_option("--content", options.contentFolders, "Where the content is; if repeated, searched in that order")
      ->type_name("DIR")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory.description(""));
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options); }, "In pixels (default 1280x720)")
      ->type_name("WxH");
  app.add_option_function<std::string>(
         "--ads", [&options, inventories](const std::string& name) { options.ads = inventories.at(name); },
         "Which stand-in ads there are (default rewarded)")
      ->check(CLI::IsMember(inventories));
  app.add_flag("--verbose", options.verbose, "Show the log's debug lines");
  app.set_version_flag("--version", "Kerflop " KERFLOP_VERSION);
}

void AddPlaytestFlags(CLI::App& app, CommandLine& line) {
  line.options.headless = true;
  line.options.seed = 1;
  line.options.locale = "en";
  app.add_option("--seed", line.options.seed, "For the random source (default 1)");
  app.add_option("--utc", line.options.utc, "Seconds since 1970 at launch (default now)");
  app.add_option("--locale", line.options.locale, "The system's language (default en)");
  app.add_flag("--phone", line.options.phone, "A touch device with a notch");
  app.add_option("--scene", line.scene, "The scene to begin with, instead of the first");
  app.add_option("SCRIPT", line.script, "The script to play, or - for standard input")->required();
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(CommandLine)>& run) {
  const bool isGame = program == Program::Game;
  CommandLine line;
  CLI::App app(isGame ? "Kerflop: launch a ragdoll and get paid for the wreck." : "Plays Kerflop by a script, unseen.");
  try {
    AddCommonFlags(app, line.options);
    if (isGame) {
      app.add_flag("--fullscreen", line.options.fullscreen, "Fill the screen");
    } else {
      AddPlaytestFlags(app, line);
    }
    app.parse(argc, argv);

    if (line.options.contentFolders.empty()) line.options.contentFolders = {Resources::DefaultFolder()};
    if (isGame && line.options.dataFolder.empty()) line.options.dataFolder = PlayersDataFolder();
    return run(std::move(line));
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Error("{} (see --help)", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace kerflop
