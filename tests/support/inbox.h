#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/messaging/message_queue.h"

namespace kerflop {

/// Collects the messages of the channels that it listens to.
class Inbox : public Object, public IMessageReceiver {
 public:
  Inbox(std::initializer_list<std::string_view> channels) {
    for (const std::string_view channel : channels) MessageQueue::Subscribe(channel, *this);
  }

  void MessageArrives(std::string_view, std::string_view message) override { messages.emplace_back(message); }

  /// Those since the last call.
  std::vector<std::string> Take() { return std::exchange(messages, {}); }

 private:
  std::vector<std::string> messages;
};

}  // namespace kerflop
