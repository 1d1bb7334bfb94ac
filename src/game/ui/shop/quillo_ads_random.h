#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/sole_instance.h"

namespace kerflop {

/// A button that offers a trial, for a video, of some skin, kit or vehicle that the player lacks. It offers each item
/// once in a scene.
class QuilloAdsRandom : public SoleInstance<QuilloAdsRandom> {
 public:
  /// Shows a new offer, or hides when there is none left.
  void ChoiceRandomItemGetByAds();

  // The player has bought the item of that catalogue index.
  void UnlockSkin(int index) { Withdraw(kSkin, index); }
  void UnlockKit(int index) { Withdraw(kKit, index); }
  void UnlockVehice(int index) { Withdraw(kVehicle, index); }

  void UpdateGroundStanInMap() {}

  void Describe(Fields& fields) override;

 private:
  enum Kind { kSkin, kKit, kVehicle };

  struct Stock {
    Ref<Node> icon;
    std::vector<std::string> IDs;
    std::vector<int> notOwned;  ///< The catalogue indices that are still to be offered.
  };

  struct Item {
    Kind kind;
    int index;

    bool operator==(const Item&) const = default;
  };

  void onCreate() override;
  void onEnable() override { Wiggle(); }
  void onDisable() override;

  void TakeStock();
  void Accept();
  void Withdraw(Kind kind, int index);
  void Wiggle();

  Ref<Node> buttonHolder;
  std::array<Stock, 3> stocks;
  std::optional<Item> offered;
};

}  // namespace kerflop
