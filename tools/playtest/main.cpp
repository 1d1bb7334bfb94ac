#include <fstream>
#include <iostream>

#include "app/game.h"
#include "driver/script.h"
#include "platform/command_line.h"
#include "platform/core/faults.h"
#include "platform/core/temporary_folder.h"

namespace kerflop {
namespace {

int Play(CommandLine line) {
  const bool fromInput = line.script == "-";
  std::ifstream file(line.script);
  if (!fromInput && !file) throw PlaytestFailure("cannot read " + line.script);

  const TemporaryFolder scratch;
  if (line.options.dataFolder.empty()) line.options.dataFolder = scratch.Path();
  GameDefinition game = DefineGame();
  if (!line.scene.empty()) game.firstScene = line.scene;

  Application application(std::move(line.options), game);
  if (Faults::Count() > 0) throw PlaytestFailure("the engine caught an error at launch");
  Driver driver(application);
  PlayScript(driver, fromInput ? std::cin : file, line.script, std::cout);
  return 0;
}

}  // namespace
}  // namespace kerflop

int main(int argc, char** argv) { return kerflop::RunProgram(kerflop::Program::Playtest, argc, argv, kerflop::Play); }
