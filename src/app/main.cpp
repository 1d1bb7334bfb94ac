#include "app/game.h"
#include "platform/application.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  using namespace kerflop;
  return RunProgram(Program::Game, argc, argv, [](CommandLine line) {
    Application(std::move(line.options), DefineGame()).Run();
    return 0;
  });
}
