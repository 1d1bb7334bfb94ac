/*
 * Records owned items as boolean settings and announces those that are new. Owns declares an
 * unknown key as not owned before reading it.
 */
#include "framework/economy/inventory_manager.h"

#include "framework/messaging/message_queue.h"
#include "framework/settings/game_setting_manager.h"

namespace kerflop::inline Lumenkit {

ReturnCode InventoryManager::EarnInventoryKey(std::string_view name, bool announceThePublic) {
  // Must be read before the write, after which the key would look owned already and neither
  // message would go out.
  const bool wasOwned = Owns(name);
  GameSettingManager::SetInventoryValueInBool(name, true);
  if (!wasOwned) {
    MessageQueue::PushMessage(kPrivateChannel, name);
    if (announceThePublic) MessageQueue::PushMessage(kPublicChannel, name);
  }
  return ReturnCode::OK;
}

bool InventoryManager::Owns(std::string_view name) {
  if (!GameSettingManager::DoesInventoryKeyExist(name)) GameSettingManager::DeclareInventoryKey(name, false);
  return GameSettingManager::GetInventoryValueInBool(name, false);
}

}  // namespace kerflop::inline Lumenkit
