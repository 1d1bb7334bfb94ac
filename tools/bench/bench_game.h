#pragma once

#include <span>
#include <vector>

#include "app/game.h"
#include "driver/driver.h"
#include "platform/core/temporary_folder.h"
#include "platform/resources/resources.h"

namespace kerflop {

/// The real game and content, launched unseen with fresh progress.
struct BenchGame {
  void Frame() { application.Frame(1.0 / Driver::kFramesPerSecond); }

  /// From the home screen to the start of the first map, past the hints that a new player gets.
  void GoToTheStart();

  /// Hangs that many props, of every kind in turn, along and above `path`, and returns them.
  std::vector<Ref<Node>> PlaceProps(int count, std::span<const Vec2> path);

  /// Where the rider's middle is now.
  static Vec2 Rider();

  void Push();

  TemporaryFolder data;
  Application application{
      {.dataFolder = data.Path(), .contentFolders = {Resources::DefaultFolder()}, .headless = true, .seed = 1},
      DefineGame()};
  Driver player{application};
};

}  // namespace kerflop
