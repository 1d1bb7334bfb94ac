#pragma once

#include <optional>

#include "app/game.h"
#include "platform/core/temporary_folder.h"
#include "platform/resources/resources.h"

namespace kerflop {

/// A fresh, unseen launch of a run without screens.
struct BareGame {
  /// The content folders of `options` are laid over the game's.
  explicit BareGame(LaunchOptions options) {
    const std::filesystem::path content = Resources::DefaultFolder();
    options.contentFolders.insert(options.contentFolders.end(), {content.parent_path() / "tests/content", content});
    options.dataFolder = data.Path();
    options.headless = true;
    GameDefinition game = DefineGame();
    game.firstScene = "BareRun";
    application.emplace(std::move(options), game);
  }

  TemporaryFolder data;
  std::optional<Application> application;
};

}  // namespace kerflop
