#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/ubehavior.h"
#include "game/run/character_statistics.h"

namespace kerflop {

/// The run, from its reset through the push to the result. A scene that shows a run has one.
class KerflopManager : public UBehavior<KerflopManager> {
 public:
  /// It stays `PLAYING` while the result shows.
  enum class KerflopPhase { READY, PLAYING };

  static constexpr int insurancePrice = 300;

  /// Throws the run away, and sets up the next.
  void ResetKerflop();

  /// Starts the run with a strength from 0 to 1. Does nothing without a vehicle.
  void Push(float forceNormalized);

  /// Ends the run and pays for it. The end watch calls it.
  void CompleteKerflop();

  /// Puts items on trial and resets. An argument that is left empty keeps the trial of its kind as it is.
  using TrialItem = std::optional<std::string>;
  void EnterDemo(const TrialItem& skin, const TrialItem& map, const TrialItem& vehicle, const TrialItem& kit);
  void ClearDemo();

  void ToggleInsurance();
  bool insuranceOn() const { return insured; }

  /// Empty before the push, and in the home demo.
  Ref<CharacterStatistics> characterStatistics() const { return statistics.get(); }

  /// The time scale outside slow motion.
  float NormalTimeScale() const { return homeDemo ? 0.5f : 1; }

  void Describe(Fields& fields) override;

  KerflopPhase kerflopPhase = KerflopPhase::READY;

  // The items on trial; empty for none.
  std::string demoSkin;
  std::string demoMap;
  std::string demoVehicle;
  std::string demoKit;

  bool homeDemo = false;       ///< Loops by itself behind the home screen, unscored and unpaid.
  float kerflopTime = -10000;  ///< The game time of the last push.

 private:
  void onStart() override;

  static void SpawnVehicle();
  void ReportRun() const;
  void PayOut();

  bool insured = false;
  std::unique_ptr<CharacterStatistics> statistics;
};

}  // namespace kerflop
