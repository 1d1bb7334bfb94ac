#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/launch.h"

namespace kerflop {

/// What the engine needs to be told about the game that it runs.
struct GameDefinition {
  /// Runs before anything is loaded: registers components and connects signals.
  std::function<void()> setUp;
  /// Left empty, the launch begins with no scene.
  std::string firstScene;
  /// Run once the first scene's objects are created and enabled, before their first frame.
  std::vector<std::function<void()>> startUpHooks;
};

/// The engine, from launch to exit. A second one on the same data folder, after the first is gone, is a relaunch.
class Application {
 public:
  /// Throws, with one clear line as the message, when the game cannot start.
  Application(LaunchOptions options, const GameDefinition& game);
  ~Application();

  /// Plays in the window until the player closes it.
  void Run();

  /// Plays one frame that covers `realSeconds`.
  void Frame(double realSeconds);

 private:
  Launch launch;
};

}  // namespace kerflop
