#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/free_gift.h"

namespace kerflop {

class CharacterStatistics;

/// The result of a run: it keeps the best score, counts the rows up, and leads to another run or to the maps.
class UIComplete : public BaseUI<UIComplete> {
 public:
  /// Once for each run, after its coins are in the wallet.
  void UpdateInfo(const CharacterStatistics& stats);

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;

  void PlayAgain();
  void StartNextRun();

  Ref<Text> txt_best_score;
  Ref<Text> txt_current_score;
  Ref<Text> txt_bone_breaking;
  Ref<Text> txt_vehicle_breaking;
  Ref<Text> txt_flip_score;
  Ref<Text> txt_prop_damage;  ///< What the traps added to the total; a screen may leave it out.
  Ref<Text> txt_damage_score;
  Ref<Text> txt_gold_earned;
  Ref<Text> txt_gold_insurance;
  Ref<Text> txt_goldbar;

  /// Once claimed, it stays hidden for as long as the scene lasts.
  FreeGift freeGift;
};

}  // namespace kerflop
