#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kerflop {

class CharacterStatistics;

/// All that the run tells the screens, and the little that it asks them. This base does nothing, as does the game's own
/// implementation for a screen that the scene lacks.
class RunScreens {
 public:
  static RunScreens& Get();
  static void Install(std::unique_ptr<RunScreens> screens);

  virtual ~RunScreens() = default;

  // The HUD
  virtual void ShowStartUI() {}
  virtual void ShowPlayingUI() {}
  virtual void SetEjectBt() {}
  virtual void UpdateBestScore(int /*score*/) {}
  virtual void UpdateCountdownText(std::string_view /*text*/) {}

  // The result screen, which takes the HUD's place
  virtual void ShowResult() {}
  virtual void FillResult(const CharacterStatistics& /*statistics*/) {}

  // Prop placement and the try-an-item offer
  virtual void ResetLastPropSet() {}
  virtual void ShowPickerForSlot() {}
  virtual void StopPropTab() {}
  virtual void UpdateGroundStanInMap() {}

  // The item popups
  virtual std::optional<std::string> SelectedKit() { return {}; }
  virtual bool IsTryingSkinRide() { return false; }
  virtual void EndSkinRideTrial() {}

  /// Which skin's own ride the rider gets, when the skin on trial or the active one brings one.
  virtual std::string SkinRideID(const std::string& activeSkinID) { return activeSkinID; }
};

}  // namespace kerflop
