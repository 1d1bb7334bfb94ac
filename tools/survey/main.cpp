// Plays maps with vehicles, without the screens, and tells how each run went. See docs/playtesting.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/environment/prop_manager.h"
#include "platform/core/faults.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image_codec.h"
#include "survey/bare_game.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

// What the command line asks for. `trial` is the pattern that each run copies before its map,
// vehicle and strength are filled in. The seed in `options` serves the runs that are not varied.
struct Survey {
  std::vector<std::string> maps;
  std::vector<std::string> vehicles{"default"};
  std::vector<float> strengths{0.1f, 1};
  TrialRun trial;
  std::string strip;
  float stripStart = 0;
  float stripInterval = 0.6f;
  std::string view;
  std::optional<std::uint64_t> seed;  ///< Varies every run, from this one up.
  int tries = 1;
  // These two tell a value that was given from a default, because variation may replace only the
  // latter.
  bool posesGiven = false;
  bool ejectGiven = false;
  std::vector<std::string> props;  ///< What a varied run may place, and wear.
  std::vector<std::string> kits;
  LaunchOptions options{.width = 480, .height = 270, .seed = 1};
};

/// Sixteen pictures of a run, on one sheet.
class Strip {
 public:
  int Count() const { return count; }

  void TakePicture() {
    if (count == kSide * kSide) return;
    const Bitmap picture = Graphics::Capture();
    // The first picture fixes the size of the cells, so the screen must keep its size during a
    // run.
    if (count == 0) sheet = Bitmap((picture.width + kGap) * kSide, (picture.height + kGap) * kSide);
    const int left = count % kSide * (picture.width + kGap);
    // Rows count from the bottom, yet the first picture belongs at the top. With pictures of 480
    // by 270 a cell is 484 by 274, and the sixth (count 5) goes to left 484 and bottom (3 - 1) *
    // 274 = 548.
    const int bottom = (kSide - 1 - count / kSide) * (picture.height + kGap);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) sheet.At(left + x, bottom + y) = picture.At(x, y);
    }
    ++count;
  }

  void Save(const std::string& file) const { WritePng(sheet, file); }

 private:
  static constexpr int kSide = 4;
  static constexpr int kGap = 4;

  Bitmap sheet;
  int count = 0;
};

// Borrows the run's own camera and screen, and puts both back so that the run and its strip are
// not affected.
void SaveWholeView(const std::string& file) {
  constexpr int kWidth = 2000;
  const Rect bounds = MapBounds();
  const Vec2 screen = Screen::Size();
  Camera& camera = *Camera::Main();
  const Vec2 place = camera.GetNode().Position();
  const float size = std::exchange(camera.orthographicSize, bounds.Size().y / 2);
  camera.GetNode().SetPosition(bounds.Center());
  // The longer side gets 2000 pixels and the other keeps the proportion: bounds of 40 by 10 make
  // 2000 by 500. With the same aspect as the map, half its height as the camera's size shows its
  // full width too.
  const Vec2 pixels = bounds.Size() * (kWidth / std::max(bounds.Size().x, bounds.Size().y));
  Screen::Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  Graphics::SavePng(file);

  Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  camera.GetNode().SetPosition(place);
  camera.orthographicSize = size;
}

/// False when something is wrong with the run.
bool Try(const Survey& survey, const TrialRun& trial, std::uint64_t seed) {
  LaunchOptions options = survey.options;
  options.seed = seed;
  // Every run has a game of its own, so nothing carries over from the one before.
  BareGame game(options);
  const std::vector<TrialRun::Prop> placed = PrepareTrial(*game.application, trial);
  // Taken once the props are placed and before the push. Each run writes to the same file, which
  // therefore ends up with the last one, as does the strip.
  if (!survey.view.empty()) SaveWholeView(survey.view);

  Strip strip;
  const TrialResult result = PlayTrial(*game.application, trial, [&](float seconds) {
    // Reckoned from the number of pictures taken, not from the last one's time, so late frames do
    // not add up: from 0 at every 0.6, the third is due at 1.2.
    const float due = survey.stripStart + survey.stripInterval * static_cast<float>(strip.Count());
    if (!survey.strip.empty() && seconds >= due) strip.TakePicture();
  });
  if (strip.Count() > 0) strip.Save(survey.strip);

  // Each word brings its own leading blank, so the text can follow the props directly, and an
  // empty one means a sound run.
  const std::string trouble =
      fmt::format("{}{}{}{}", result.ended ? "" : " endless", result.leftTheMap ? " left-the-map" : "",
                  result.startedInTheGround ? " starts-in-the-ground" : "", Faults::Count() > 0 ? " faults" : "");
  std::string props;
  // Lists what was really placed, in the form that `--prop` reads, with positions rounded to a
  // tenth.
  for (const TrialRun::Prop& prop : placed) {
    props += fmt::format("{}{}", props.empty() ? "" : " ", prop.ID);
    if (prop.position) props += fmt::format("@{:.1f},{:.1f}", prop.position->x, prop.position->y);
  }
  fmt::print("{:8} {:12} {:4.2f} {:6} {:5} {:5} {:5} {:6} {:7.1f} {:5.2f} {:6.0f} {:14} {:6} {:3.0f} {:4} {:8} {}{}\n",
             trial.map, trial.vehicle, trial.strength, result.score, result.coins, result.bones, result.parts,
             result.damage, result.seconds, result.widestJointGap, result.fastestSpin,
             result.widestGapLimb.empty() ? "-" : result.widestGapLimb, seed, trial.framesPerSecond, trial.poseSteps,
             trial.kit ? *trial.kit + (result.kitUsed ? "!" : "") : "-", props.empty() ? "-" : props, trouble);
  return trouble.empty();
}

void FillInFromCatalogues(Survey& survey) {
  // The catalogues are read while a game is up; this one ends with the function, before the first
  // run.
  const BareGame game(survey.options);
  if (survey.maps.empty()) survey.maps = MapManager::itemListReader().GetIDList();
  survey.props = PropManager::itemListReader().GetIDList();
  survey.kits = KitManager::itemListReader().GetIDList();
  // "none" is an entry of the catalogues but nothing that could be placed or worn.
  std::erase(survey.props, "none");
  std::erase(survey.kits, "none");
  // Only the first name is compared, and it exists because the list starts out with "default".
  if (survey.vehicles.front() != "all") return;
  survey.vehicles = VehicleManager::itemListReader().GetIDList();
  // A skin with its own ride can be driven by its ID, so it joins the vehicles.
  std::ranges::copy_if(SkinManager::itemListReader().GetIDList(), std::back_inserter(survey.vehicles),
                       SkinManager::BringsOwnRide);
}

}  // namespace

TrialRun::Prop ParseProp(const std::string& text) {
  const std::size_t at = text.find('@');
  if (at == std::string::npos) return {text, {}};
  Vec2 place;
  if (std::sscanf(text.c_str() + at + 1, "%f,%f", &place.x, &place.y) != 2) {
    throw std::invalid_argument("a prop's place is X,Y: " + text);
  }
  return {text.substr(0, at), place};
}

namespace {

int Run(Survey survey) {
  FillInFromCatalogues(survey);

  fmt::print(
      "map      vehicle      push  score coins bones parts damage seconds   gap   spin gap-limb       seed   fps pose "
      "kit      props\n");
  bool sound = true;
  std::uint64_t seed = survey.seed.value_or(*survey.options.seed);
  for (const std::string& map : survey.maps) {
    for (const std::string& vehicle : survey.vehicles) {
      for (const float strength : survey.strengths) {
        // The seed goes up with each run and is not reset for the next strength: from 7, with
        // three tries, the first strength gets 7 to 9 and the second 10 to 12.
        for (int attempt = 0; attempt < survey.tries; ++attempt, ++seed) {
          // Varies only if `--seed` was given. What the user asked for outright is then put back
          // over the variation, below.
          TrialRun trial = survey.seed ? Varied(survey.trial, seed, survey.props, survey.kits) : survey.trial;
          if (survey.posesGiven) trial.poseSteps = survey.trial.poseSteps;
          if (survey.ejectGiven) trial.ejectAfter = survey.trial.ejectAfter;
          if (survey.seed && !survey.trial.props.empty()) trial.props = survey.trial.props;
          if (survey.seed && survey.trial.kit) {
            trial.kit = survey.trial.kit;
            // Goes along with the kit, since a varied time belongs to the kit that was drawn with
            // it.
            trial.useKitAfter = survey.trial.useKitAfter;
          }
          trial.map = map;
          trial.vehicle = vehicle;
          trial.strength = strength;
          // `&=` does not short-circuit, so the remaining runs are still made after one has gone
          // wrong; the exit code tells of it at the end.
          sound &= Try(survey, trial, survey.seed ? seed : *survey.options.seed);
        }
      }
    }
  }
  return sound ? 0 : 1;
}

}  // namespace
}  // namespace kerflop

int main(int argc, char** argv) try {
  kerflop::Survey survey;
  CLI::App app("Plays maps with vehicles and tells how each run went.");
  app.add_option("--map", survey.maps, "Default: all");
  app.add_option("--vehicle", survey.vehicles, "Or all. Default: default");
  app.add_option("--push", survey.strengths, "From 0 to 1. Default: 0.1 1");
  app.add_option("--pose", survey.trial.poseSteps, "Presses of the next-pose button");
  app.add_option("--eject", survey.trial.ejectAfter, "Seconds after the push");
  app.add_option("--seed", survey.seed,
                 "Varies each run from this seed on (frame rate, pose, ejection, traps, gadget), one seed a run");
  app.add_option("--tries", survey.tries, "Runs of each map, vehicle and push, each with the next seed")
      ->check(CLI::PositiveNumber);
  app.add_option("--fps", survey.trial.framesPerSecond, "Frames a second, unless varied. Default: 90")
      ->check(CLI::Range(1.0f, 1000.0f));
  app.add_option("--content", survey.options.contentFolders, "Laid over the game's");
  app.add_option("--strip", survey.strip, "A PNG for sixteen pictures of the last run");
  app.add_option("--from", survey.stripStart, "The time of the first picture");
  app.add_option("--every", survey.stripInterval, "The time between pictures");
  app.add_option("--view", survey.view, "A PNG for the whole of the last map");
  // Gathered as text first, because a place has to be split off by `ParseProp` once the command
  // line has been read.
  std::vector<std::string> props;
  app.add_option("--prop", props, "A prop to place, as ID or ID@X,Y; without a place, a slot or a free spot");
  app.add_option("--kit", survey.trial.kit, "The gadget to wear");
  app.add_option("--use-kit", survey.trial.useKitAfter, "Seconds after the push");
  // Returns from `main` by itself after a wrong option or a call for help.
  CLI11_PARSE(app, argc, argv);
  for (const std::string& prop : props) survey.trial.props.push_back(kerflop::ParseProp(prop));
  // Can be asked only after parsing, when the counts are known.
  survey.posesGiven = app.count("--pose") > 0;
  survey.ejectGiven = app.count("--eject") > 0;
  return kerflop::Run(std::move(survey));
} catch (const std::exception& error) {
  kerflop::Log::Error("{}", error.what());
  return 1;
}
