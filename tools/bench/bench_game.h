#pragma once

#include "app/game.h"
#include "driver/driver.h"
#include "platform/core/temporary_folder.h"
#include "platform/resources/resources.h"

namespace kerflop {

/// The real game and content, launched unseen with fresh progress.
struct BenchGame {
  void Frame() { application.Frame(1.0 / Driver::kFramesPerSecond); }

  TemporaryFolder data;
  Application application{
      {.dataFolder = data.Path(), .contentFolders = {Resources::DefaultFolder()}, .headless = true, .seed = 1},
      DefineGame()};
  Driver player{application};
};

}  // namespace kerflop
