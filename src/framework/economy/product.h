#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/economy/price.h"
#include "framework/economy/reward.h"

namespace kerflop::inline Lumenkit {
namespace Bazr {

/// Hears "Succeeded" or "Failed" for each order that comes to an end.
inline constexpr std::string_view gameProductMessageChannel = "Purchase_GameProduct";
inline constexpr std::string_view iapMessageChannel = "Purchase_IAP";

/// Rewards never change, so lists and pending orders share them.
template <class Kind = Reward>
using RewardList = std::vector<std::shared_ptr<const Kind>>;

/// A price, and the rewards that it buys.
class Product {
 public:
  Product(std::shared_ptr<const Price> cost, RewardList<> goods) : price(std::move(cost)), rewards(std::move(goods)) {}

  RewardList<InventoryKeyReward> FilterInventoryReward() const;
  RewardList<GameCurrencyReward> FilterGameCurrencyReward() const;

  /// Those of exactly that currency; none for a blank name.
  std::optional<RewardList<GameCurrencyReward>> FilterGameCurrencyReward(std::string_view currency_name) const;

  const std::shared_ptr<const Price> price;
  const RewardList<> rewards;
};

void PayGameProductReward(const RewardList<>& rewardsToGive);

/// Charges the price, and pays the rewards once it is paid. The product need not outlive the call.
void PlaceGameProductOrder(const Product& product);

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
