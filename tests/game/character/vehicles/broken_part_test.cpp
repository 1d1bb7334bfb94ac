#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/temporary_folder.h"
#include "survey/bare_game.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A blast on the old quarry knocked the bicycle's saddle off while the rider sat on it. Wedged in his thighs, it wound
// him up: he spun and broke bones until the minute was up, some 150 of them. The run is exactly the survey's.
TEST(BrokenParts, ASaddleKnockedOffUnderTheRiderLetsHimComeToRest) {
  const std::filesystem::path content = Resources::DefaultFolder();
  TemporaryFolder overlay;
  WriteFile(overlay.Path() / "Environment/Maps/map007.yaml",
            ReadFile(content.parent_path() / "tests/content/Environment/Maps/quarry_wedge.yaml"));
  std::string bicycle = ReadFile(content / "Characters/Vehicles/bicycle.yaml");
  const std::string axle = "maxMotorTorque: 25";
  ASSERT_NE(bicycle.find(axle), std::string::npos);
  bicycle.replace(bicycle.find(axle), axle.size(), "maxMotorTorque: 45");
  WriteFile(overlay.Path() / "Characters/Vehicles/bicycle.yaml", bicycle);

  BareGame game({.contentFolders = {overlay.Path()}, .width = 480, .height = 270, .seed = 1});
  const TrialRun trial{.map = "map007", .vehicle = "bicycle", .strength = 0.1f, .patience = 100};
  PrepareTrial(*game.application, trial);
  const TrialResult result = PlayTrial(*game.application, trial);
  EXPECT_TRUE(result.ended);
  EXPECT_LT(result.seconds, 30);
  EXPECT_LT(result.bones, 40);
}

}  // namespace
}  // namespace kerflop
