/*
 * Shows a balance as text: enabling subscribes to the update channel and finds a text widget if
 * none was set, and each message reads the balance again.
 */
#include "framework/economy/coin_label.h"

#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void CoinLabel::MessageArrives(std::string_view, std::string_view) {
  if (coinLabel) coinLabel->text = std::to_string(GetInWallet(coinName));
}

std::string_view CoinLabel::GetUpdateChannel() const { return WalletManager::kUpdateChannel; }

int CoinLabel::GetInWallet(std::string_view name) const { return WalletManager::GetInWallet(name); }

void CoinLabel::Describe(Fields& fields) {
  fields.Add("coinName", coinName);
  fields.Add("coinLabel", coinLabel);
}

void CoinLabel::onEnable() {
  MessageQueue::Subscribe(GetUpdateChannel(), *this);
  if (!coinLabel) coinLabel = Get<TextGraphic>();
  // Without this first read the label would keep its old text until the next message.
  MessageArrives();
}

}  // namespace kerflop::inline Lumenkit
