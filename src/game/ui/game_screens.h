#pragma once

#include "game/run/run_screens.h"

namespace kerflop {

/// Hands what the run says to the screens of the scene, and passes over those that the scene lacks.
class GameScreens final : public RunScreens {
 public:
  void ShowStartUI() override;
  void ShowPlayingUI() override;
  void SetEjectBt() override;
  void UpdateBestScore(int score) override;
  void UpdateCountdownText(std::string_view text) override;

  void ShowResult() override;
  void FillResult(const CharacterStatistics& statistics) override;

  void ResetLastPropSet() override;
  void ShowPickerForSlot() override;
  void StopPropTab() override;
  void UpdateGroundStanInMap() override;

  std::optional<std::string> SelectedKit() override;
  bool IsTryingSkinRide() override;
  void EndSkinRideTrial() override;
  std::string SkinRideID(const std::string& activeSkinID) override;
};

}  // namespace kerflop
