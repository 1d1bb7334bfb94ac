#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/economy/coin_label.h"
#include "game/run/progress/item_list_reader.h"
#include "game/ui/base_ui.h"
#include "game/ui/home/wheel_odds.h"
#include "game/ui/text/countdown_text.h"
#include "platform/core/curve.h"
#include "platform/render/sprite.h"

namespace kerflop {

/// The lucky wheel: a free spin every ten minutes, and one for a video in between.
class PopupLuckySpin : public BaseUI<PopupLuckySpin> {
 public:
  static constexpr int spinCountdown = 600;
  static constexpr StoredWait kWait{"LastTimeSpin", spinCountdown};

  static std::int64_t GetCurrenTime();

  void Describe(Fields& fields) override;

  WheelOdds probabilityFixedReward{1, 5, 10, 4, 35, 25, 5, 15};
  WheelOdds probabilityReward = probabilityFixedReward;  ///< Of the current spin.

 private:
  struct AngleRange {
    float start;
    float end;
  };

  void onCreate() override;
  void onEnable() override;
  void onDisable() override { PayCoins(); }

  void GetUIComponents() override;
  void SetUIEvents() override;

  void StartSpin();
  float DrawStopAngle() const;
  void FinishSpin();
  void GetWheelReward();
  void ShowPrize(const Asset<Sprite>& picture, std::string_view text);
  void PayCoins();

  void StartCountdown();
  void ShowFreeSpin();
  void ShowSpinLabel(bool free);
  void AllowButtons(bool allowed);

  int maxPart = std::tuple_size_v<WheelOdds>;
  int skinBoxIndex = 0;
  int mapBoxIndex = 6;
  int maxCircleSpin = 6;
  float durationSpin = 1;
  Curve curveSpin;
  Asset<Sprite> coinSprite;
  Asset<Sprite> respinSprite;
  Asset<Sprite> newSkinSprite;
  Asset<Sprite> newMapSprite;

  std::vector<AngleRange> angleRewards;
  std::vector<int> mapNotUnlock;
  std::vector<int> skinNotUnlock;
  int indexReward = -1;
  int coinAfterCloseReward = 0;

  // In the language of the wheel's creation.
  std::string str_FreeNow;
  std::string str_FreeIn;
  std::string str_1skin;
  std::string str_1map;
  RoutineHandle countdown;

  Ref<Node> wheel;
  Ref<Node> prizePopup;
  Ref<CoinLabel> txt_goldbar;
  Ref<Text> txt_next_free_remain;
};

}  // namespace kerflop
