/*
 * Sorts a product's rewards by kind and carries out orders. An order charges the price with a
 * callback that first pays the rewards, if the price was paid, and then pushes the outcome, so
 * listeners hear "Succeeded" after PayReward has run for each reward.
 */
#include "framework/economy/product.h"

#include "framework/core/supporter.h"
#include "framework/messaging/message_queue.h"

namespace kerflop::inline Lumenkit {
namespace Bazr {
namespace {

template <class Kind>
RewardList<Kind> OfKind(const RewardList<>& rewards) {
  RewardList<Kind> found;
  for (const auto& reward : rewards) {
    // The cast gives null for a reward of another kind, which leaves it out. Matches keep their
    // order.
    if (auto match = std::dynamic_pointer_cast<const Kind>(reward)) found.push_back(std::move(match));
  }
  return found;
}

}  // namespace

RewardList<InventoryKeyReward> Product::FilterInventoryReward() const { return OfKind<InventoryKeyReward>(rewards); }

RewardList<GameCurrencyReward> Product::FilterGameCurrencyReward() const { return OfKind<GameCurrencyReward>(rewards); }

std::optional<RewardList<GameCurrencyReward>> Product::FilterGameCurrencyReward(std::string_view currency_name) const {
  // A blank name gives no list at all, while a currency without rewards gives an empty list.
  if (Supporter::IsStrNull(currency_name)) return {};
  auto found = FilterGameCurrencyReward();
  std::erase_if(found, [&](const auto& reward) { return reward->currency_name != currency_name; });
  return found;
}

void PayGameProductReward(const RewardList<>& rewardsToGive) {
  for (const auto& reward : rewardsToGive) reward->PayReward();
}

void PlaceGameProductOrder(const Product& product) {
  // Captures a copy of the list, because a video price may answer after the product is gone.
  product.price->ChargePrice([rewards = product.rewards](bool paid) {
    if (paid) PayGameProductReward(rewards);
    MessageQueue::PushMessage(gameProductMessageChannel, paid ? "Succeeded" : "Failed");
  });
}

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
