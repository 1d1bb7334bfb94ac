/*
 * Subscribes small listeners to one channel, pushes messages, and compares the order of the
 * letters that the listeners append to a shared string. Delivery happens inside PushMessage, so
 * Push() can return the letters at once without running a frame. The tests change the set of
 * receivers before and during a push.
 */
#include "framework/messaging/message_queue.h"

#include "support/game_test.h"

namespace kerflop {
namespace {

struct Listener : Object, IMessageReceiver {
  // The member is filled before the body subscribes, so a message can't reach an empty function.
  explicit Listener(std::function<void()> react) : react(std::move(react)) { MessageQueue::Subscribe("news", *this); }
  void MessageArrives(std::string_view, std::string_view) override { react(); }

  std::function<void()> react;
};

class Messages : public GameTest {
 protected:
  std::string Push(std::string_view message) {
    MessageQueue::PushMessage("news", message);
    // Empties the string as it returns it, so each push is judged alone.
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(Messages, ANewcomerMissesThePushUnderWayAndHearsTheNextOneFirst) {
  std::optional<Listener> d;
  const Listener a([&] {
    heard += 'A';
    // Subscribes D while the push is running. The check keeps the second push from replacing D.
    if (!d) d.emplace([&] { heard += 'D'; });
  });
  const Listener b([&] { heard += 'B'; });
  // A blank message reaches nobody.
  EXPECT_EQ(Push(" "), "");
  EXPECT_EQ(Push("x"), "AB");
  EXPECT_EQ(Push("x"), "DAB");
}

TEST_F(Messages, FailingAndDestroyedReceiversAreDropped) {
  const Listener failing([&] {
    heard += 'F';
    throw std::runtime_error("oops");
  });
  std::make_unique<Listener>([&] { heard += 'X'; }).reset();
  Listener twice([&] { heard += 'T'; });
  // A second subscription on top of the constructor's, so one push gives "TT".
  MessageQueue::Subscribe("news", twice);

  // F writes its letter before it throws, so it shows up once and is gone from the next push.
  EXPECT_EQ(Push("x"), "FTT");
  EXPECT_EQ(Push("x"), "TT");
  ExpectFault("oops");
}

TEST_F(Messages, ANewcomerMissesThePushEvenWhenAReceiverAheadOfItWasDestroyed) {
  std::unique_ptr<Listener> b;
  std::optional<Listener> d;
  const Listener a([&] {
    heard += 'A';
    if (d) return;
    // B's place falls free while D joins in the same callback. The push must still reach C,
    // without skipping it for the gap or taking D for an old receiver.
    b.reset();
    d.emplace([&] { heard += 'D'; });
  });
  b = std::make_unique<Listener>([&] { heard += 'B'; });
  const Listener c([&] { heard += 'C'; });
  EXPECT_EQ(Push("x"), "AC");
  EXPECT_EQ(Push("x"), "DAC");
}

}  // namespace
}  // namespace kerflop
