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

  /// What a spin has won and the player has not been given yet. It is stored with the spin's time, so that a game that
  /// ends before the wheel stops, or before "OK", still pays it.
  static constexpr std::string_view kOwedCoinsKey = "LuckySpinOwedCoins";
  static constexpr std::string_view kOwedItemKey = "LuckySpinOwedItem";

  static std::int64_t GetCurrenTime();

  /// Pays what an earlier launch's spin still owed. Run once a launch, at start-up.
  static void PayOwedPrize();

  void Describe(Fields& fields) override;

  WheelOdds probabilityFixedReward = OddsOf(kWheelSegments);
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

  /// A segment as it shows: the prize with its text and picture.
  struct Segment {
    WheelSegment paid;
    std::string text;
    Asset<Sprite> picture;
  };

  void PaintDisc();
  void StartSpin();
  void OwePrize();
  float DrawStopAngle() const;
  Routine TurnTheWheel(float angle);
  void FinishSpin();
  void GetWheelReward();
  void ShowPrize(const Segment& segment);
  void PayCoins();

  void StartCountdown(std::int64_t seconds);
  void ShowFreeSpin();
  void ShowSpinLabel(bool free);
  void AllowButtons(bool allowed);

  static constexpr int skinBoxIndex = SegmentOf(WheelPrize::Skin);
  static constexpr int mapBoxIndex = SegmentOf(WheelPrize::Map);

  int maxPart = std::tuple_size_v<WheelOdds>;
  int maxCircleSpin = 6;
  float durationSpin = 1;
  Curve curveSpin;
  Asset<Sprite> coinSprite;
  Asset<Sprite> respinSprite;
  Asset<Sprite> newSkinSprite;
  Asset<Sprite> newMapSprite;

  std::vector<Segment> segments;
  std::vector<AngleRange> angleRewards;
  std::vector<int> mapNotUnlock;
  std::vector<int> skinNotUnlock;
  int indexReward = -1;
  int coinAfterCloseReward = 0;
  std::string owedItem;  ///< The inventory key of the skin or map that the turning wheel will grant.

  // In the language of the wheel's creation.
  std::string str_FreeNow;
  std::string str_FreeIn;
  std::string str_1skin;
  std::string str_1map;
  RoutineHandle countdown;
  RoutineHandle ticking;

  Ref<Node> wheel;
  Ref<Node> prizePopup;
  Ref<CoinLabel> txt_goldbar;
  Ref<Text> txt_next_free_remain;
};

}  // namespace kerflop
