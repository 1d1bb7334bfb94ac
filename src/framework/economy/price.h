#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/signal.h"

namespace kerflop::inline Lumenkit {
namespace Bazr {

/// What a product costs.
class Price {
 public:
  /// Told whether the price was paid. It may be empty.
  using Callback = std::function<void(bool paid)>;

  virtual ~Price() = default;

  virtual void ChargePrice(Callback callback) const = 0;
  virtual std::string GetInfo() const = 0;
};

/// An amount from the wallet. It answers at once.
class GameCurrencyPrice final : public Price {
 public:
  GameCurrencyPrice(std::string currency, int amount) : currency_name(std::move(currency)), price(amount) {}

  void ChargePrice(Callback callback) const override;
  std::string GetInfo() const override;

  const std::string currency_name;
  const int price;
};

/// Rewarded videos; one pays it, whatever the number. It answers when the reward arrives, and otherwise never.
class RVPrice final : public Price {
 public:
  explicit RVPrice(int videos) : numberOfRVsRequired(videos) {}

  /// Emitted when there is no video to show. The game connects its toast.
  static Signal<>& onVideoNotAvailable();

  void ChargePrice(Callback callback) const override;
  std::string GetInfo() const override;

  const int numberOfRVsRequired;
};

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
