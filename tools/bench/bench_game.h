#pragma once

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

  /// Hangs that many props, of every kind in turn, over the first map's stairs.
  void PlaceProps(int count);

  void Push();

  TemporaryFolder data;
  Application application{
      {.dataFolder = data.Path(), .contentFolders = {Resources::DefaultFolder()}, .headless = true, .seed = 1},
      DefineGame()};
  Driver player{application};
};

}  // namespace kerflop
