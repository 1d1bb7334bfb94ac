#pragma once

#include <string>
#include <string_view>

#include "framework/economy/wallet_manager.h"
#include "framework/messaging/message_queue.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace kerflop::inline Lumenkit {

/// Keeps a text widget showing a balance.
class CoinLabel : public Component, public IMessageReceiver {
 public:
  std::string coinName = WalletManager::kGold;
  Ref<TextGraphic> coinLabel;  ///< Left unset, the one on this node.

  /// Reads the balance again, whatever the message.
  void MessageArrives(std::string_view channel = {}, std::string_view message = {}) override;

  virtual std::string_view GetUpdateChannel() const;
  virtual int GetInWallet(std::string_view name) const;

  void Describe(Fields& fields) override;

 private:
  void onEnable() override;
};

}  // namespace kerflop::inline Lumenkit
