#include "framework/messaging/message_queue.h"

#include <deque>
#include <map>
#include <string>

#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "platform/core/faults.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

struct Subscription {
  Ref<const Object> owner;
  IMessageReceiver* receiver;
};

struct Channels {
  std::map<std::string, std::deque<Subscription>, std::less<>> subscribers;
  int deliveries = 0;  // Pushes under way, counting nested ones.
};

std::deque<Subscription>& QueueOf(std::string_view channel) {
  return Launch::State<Channels>().subscribers[std::string(channel)];
}

// A quiet channel would only ever grow. While a push is under way it has counted the queue as it stood, and it drops
// the destroyed receivers itself as it reaches them.
void DropDestroyed(std::deque<Subscription>& queue) {
  if (Launch::State<Channels>().deliveries == 0) {
    std::erase_if(queue, [](const Subscription& old) { return !old.owner; });
  }
}

}  // namespace

void MessageQueue::Subscribe(std::string_view channel, const Object& owner, IMessageReceiver& receiver) {
  Contemplator::Verbose(fmt::format("Adding {} to the channel {}", owner.Path(), channel));
  if (Supporter::IsStrNull(channel)) return;
  auto& queue = QueueOf(channel);
  DropDestroyed(queue);
  queue.push_back({owner, &receiver});
}

// The queue is rotated once round, so a receiver is out of it while it is being called.
void MessageQueue::PushMessage(std::string_view channel, std::string_view message) {
  if (Supporter::IsStrNull(channel) || Supporter::IsStrNull(message)) return;
  auto& queue = QueueOf(channel);
  DropDestroyed(queue);
  Contemplator::Verbose(fmt::format("Pushing {} to {}. Calling {} IMessageReceivers", message, channel, queue.size()));

  int& deliveries = Launch::State<Channels>().deliveries;
  ++deliveries;
  for (std::size_t left = queue.size(); left > 0 && !queue.empty(); --left) {
    const Subscription subscription = queue.front();
    queue.pop_front();
    if (!subscription.owner) continue;
    try {
      subscription.receiver->MessageArrives(channel, message);
      queue.push_back(subscription);
    } catch (const std::exception& error) {
      Contemplator::W(
          fmt::format("Cannot update some instance of IMessageListener. Removing it from the queue. Error Message: {}",
                      error.what()));
      Faults::Report(subscription.owner.Get(), error);
    }
  }
  --deliveries;
}

void MessageQueue::AddChannelIfNotExists(std::string_view channel) {
  if (!Supporter::IsStrNull(channel)) QueueOf(channel);
}

}  // namespace kerflop::inline Lumenkit
