#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/core/temporary_folder.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A headless launch on a virtual 90 Hz clock, with the real content under that of the tests and a data folder of its
/// own. The test fails if the engine catches a fault that it has not announced with `ExpectFault`.
class EngineTest : public testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 90;

  EngineTest();
  ~EngineTest() override;

  void SetUp() override { Relaunch(); }

  /// Closes the application and opens another on the same data folder, with `options` and `game` as they are now.
  void Relaunch();
  void Quit();

  void RunFrames(int count = 1);
  void RunSeconds(float realSeconds);

  /// Runs frames until `condition` holds; false when `realSeconds` pass first.
  bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

  /// Adds a content file ("Things/box.yaml") that hides any real one of that name.
  void WriteContent(const std::string& name, std::string_view text);

  /// Instantiates a template written in place.
  Node& Spawn(std::string_view yaml, const Placement& placement = {});

  /// Checks that a fault mentioning `text` has been reported, and forgives all faults so far.
  void ExpectFault(std::string_view text);

  /// How many log lines, of any level, contain `text`.
  int CountLogged(std::string_view text) const;

  TemporaryFolder folder;
  LaunchOptions options;
  GameDefinition game;
  std::unique_ptr<Application> application;

 private:
  std::vector<std::string> logLines;
  std::string errors;
  int forgivenFaults = 0;
  int spawnCount = 0;
};

}  // namespace kerflop
