#pragma once

#include <string>
#include <utility>

namespace kerflop::inline Lumenkit {
namespace Bazr {

/// Something that a product gives.
class Reward {
 public:
  virtual ~Reward() = default;

  virtual void PayReward() const = 0;
  virtual std::string GetInfo() const = 0;
};

/// An amount for the wallet.
class GameCurrencyReward final : public Reward {
 public:
  GameCurrencyReward(std::string currency, int amount) : currency_name(std::move(currency)), value(amount) {}

  void PayReward() const override;
  std::string GetInfo() const override;

  const std::string currency_name;
  const int value;
};

/// An item for the inventory.
class InventoryKeyReward final : public Reward {
 public:
  explicit InventoryKeyReward(std::string key) : inventoryKey(std::move(key)) {}

  void PayReward() const override;
  std::string GetInfo() const override;

  const std::string inventoryKey;
};

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
