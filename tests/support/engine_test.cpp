/*
 * Launches the engine for a test, steps it by hand and holds it to account for the faults it
 * caught. Construction only fills in the options, so derived fixtures can still change them before
 * the set-up launches. Log lines are collected from then on, and the error lines explain an
 * unexpected fault. Each quit compares the fault count with the number forgiven.
 */
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/faults.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/templates.h"

namespace kerflop {

EngineTest::EngineTest() {
  const std::filesystem::path content = Resources::DefaultFolder();
  options.dataFolder = folder.Path() / "data";
  // Earlier folders hide later ones, so what a test writes comes first and the shipped content
  // last.
  options.contentFolders = {folder.Path() / "content", content.parent_path() / "tests/content", content};
  options.headless = true;
  options.seed = 1;
  options.utc = 1'700'000'000;
  options.locale = "en";
  Log::Redirect([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Error) errors += fmt::format("{}\n", line);
  });
}

EngineTest::~EngineTest() {
  Quit();
  // The log callback holds `this`, so it has to go before the fixture does, but after the quit,
  // which may still log.
  Log::Redirect({});
}

void EngineTest::Relaunch() {
  Quit();
  application = std::make_unique<Application>(options, game);
}

void EngineTest::Quit() {
  if (!application) return;
  // This comes before the application is closed, and the tally then starts from zero for the next
  // launch.
  EXPECT_EQ(Faults::Count(), forgivenFaults) << "The engine caught:\n" << errors;
  application.reset();
  forgivenFaults = 0;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) application->Frame(1.0 / kFramesPerSecond);
}

void EngineTest::RunSeconds(float realSeconds) {
  RunFrames(static_cast<int>(std::lround(realSeconds * kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
  // The condition is tested before the first frame and again after the last: 10 seconds allow up
  // to 900 frames and 901 tests.
  for (auto frames = std::lround(realSeconds * kFramesPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::WriteContent(const std::string& name, std::string_view text) {
  const std::filesystem::path file = folder.Path() / "content" / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

Node& EngineTest::Spawn(std::string_view yaml, const Placement& placement) {
  // A new number for each call keeps one spawned template from overwriting the file of another.
  const std::string path = fmt::format("Spawned{}", ++spawnCount);
  WriteContent(path + ".yaml", yaml);
  const Ref<Node> original = Templates::Load(path);
  if (!original) throw std::runtime_error(errors);
  return Instantiate(*original, placement);
}

void EngineTest::ExpectFault(std::string_view text) {
  EXPECT_GT(Faults::Count(), forgivenFaults) << "Expected a fault about: " << text;
  EXPECT_THAT(errors, testing::HasSubstr(std::string(text)));
  // All faults so far are forgiven, not just the one that matched, and clearing the text makes the
  // next call look at newer errors only.
  forgivenFaults = Faults::Count();
  errors.clear();
}

int EngineTest::CountLogged(std::string_view text) const {
  const auto mentions = [text](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(logLines, mentions));
}

}  // namespace kerflop
