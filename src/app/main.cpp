/*
 * Launches the game from the command line, adding a full-screen flag to the flags that the game's
 * programs share.
 */
#include "app/game.h"
#include "platform/application.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  using namespace kerflop;
  GameOptions game;
  ProgramInfo program = GameProgram("Kerflop: launch a ragdoll and get paid for the wreck.", game);
  program.dataFolderName = "kerflop";
  program.flags.push_back({
      .name = "--fullscreen",
      .help = "Fill the screen",
      .take = [](const std::string&, LaunchOptions& options) { options.fullscreen = true; },
  });
  // `DefineGame` copies the ad choice, so it is called in here, once the flags have filled `game`,
  // and not before `RunProgram`.
  return RunProgram(program, argc, argv, [&game](LaunchOptions options) {
    Application(std::move(options), DefineGame(game)).Run();
    return 0;
  });
}
