#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace kerflop::inline Lumenkit {

/// Something that listens on a channel of the `MessageQueue`.
class IMessageReceiver {
 public:
  virtual void MessageArrives(std::string_view channel = {}, std::string_view message = {}) = 0;

 protected:
  virtual ~IMessageReceiver() = default;
};

/// Named channels on which services tell views about changes without knowing them. Blank channels and blank messages
/// are ignored.
class MessageQueue {
 public:
  /// The receiver is an `Object` too: it listens until it is destroyed, or until it throws.
  template <class Receiver>
  static void Subscribe(std::string_view channel, Receiver& messageReceiver) {
    Subscribe(channel, messageReceiver, messageReceiver);
  }

  /// Delivers before it returns, to those who were listening when it was called.
  static void PushMessage(std::string_view channel, std::string_view message);

  static void AddChannelIfNotExists(std::string_view channel);

 private:
  static void Subscribe(std::string_view channel, const Object& owner, IMessageReceiver& receiver);
};

}  // namespace kerflop::inline Lumenkit
