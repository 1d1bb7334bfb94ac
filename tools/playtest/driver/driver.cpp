/*
 * Plays the game through its own input queue and reads the screen back from the scene's nodes.
 * Actions given a path first find the node and make sure that a press would reach it, scrolling a
 * list if needed, then send input at its place on the screen. Time passes only in RunFrames, which
 * steps the application by a fixed amount, so waits are counted in frames and not on the clock.
 * What cannot be done or does not match is thrown as PlaytestFailure.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/pointer.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace kerflop {
namespace {

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond)); }

// Strips spaces only, not tabs or line breaks. Text made up of nothing but spaces becomes empty.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

const Node& Require(std::string_view path) {
  const Ref<Node> node = Scenes::Find(path);
  if (!node) throw PlaytestFailure(fmt::format("{} is absent", path));
  return *node;
}

// The node's own text wins, even if empty; otherwise the first text found below it stands for the
// node, as with a button and its label.
std::string TextAtOrBelow(const Node& node) {
  if (const auto own = node.Get<TextGraphic>()) return own->text;
  const auto below = node.GetAllBelow<TextGraphic>();
  return below.empty() ? "" : below.front()->text;
}

/// Why the node is not ready for `Until`; nothing if it is.
std::string Unready(const Ref<Node>& node) {
  if (!node) return "is absent";
  if (!node->IsActive()) return "is hidden";
  const auto button = node->Get<Button>();
  if (button && !button->interactable) return "is disabled";
  // Only nodes that take presses must be reachable; for others, such as a plain label, being
  // active is enough. The check may scroll a list, so waiting for a button can move it into view.
  return button || node->Get<PointerEvents>() ? Driver::Obstacle(*node) : "";
}

/// Why a tap on the node where it is now would miss it; nothing if it would not.
std::string ObstacleAsItIs(const Node& node) {
  const Vec2 point = Pointer::ScreenPointOf(node);
  if (!Rect{{}, Screen::Size()}.Contains(point)) return "is off the screen";
  const Ref<Node> top = Pointer::NodeAt(point);
  // With nothing under the point, an interface node could not receive the press, but a node
  // without a RectTransform is not covered by anything and so passes.
  if (!top) return node.Get<RectTransform>() ? "does not take presses" : "";

  // A label counts as reached when the press goes to the button that it is on.
  const Ref<Node> receiver = Pointer::ReceiverAt(point);
  const bool reached =
      top->IsAtOrBelow(node) || (receiver && !node.Get<PointerHandler>() && node.IsAtOrBelow(*receiver));
  return reached ? "" : "is covered by " + top->Path();
}

void AppendTree(const Node& node, int depth, std::string& out) {
  // Pads an empty string to twice the depth, so a node at depth 3 is indented by six spaces.
  out += fmt::format("{:{}}{}{}", "", depth * 2, node.name, node.IsActiveSelf() ? "" : " (hidden)");
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const Component& component = node.ComponentAt(i);
    out += fmt::format(" [{}]", TypeName(typeid(component)));
  }
  if (const auto text = node.Get<TextGraphic>()) out += fmt::format(" \"{}\"", text->text);
  out += '\n';
  for (const Ref<Node>& child : node.Children()) AppendTree(*child, depth + 1, out);
}

}  // namespace

std::string Driver::Obstacle(const Node& node) {
  if (!node.IsActive()) return "is hidden";
  // Only a list that a player could reach can be scrolled.
  const auto list = node.GetAbove<ScrollView>();
  // After scrolling, the node is judged again below at its new place. A list is not scrolled on
  // its own account.
  if (list && &list->GetNode() != &node && ObstacleAsItIs(list->GetNode()).empty()) list->ScrollIntoView(node);
  return ObstacleAsItIs(node);
}

// Unlike Obstacle, this leaves lists where they are, so asking does not change the screen.
bool Driver::CanTapAsItIs(const Node& node) {
  const auto button = node.Get<Button>();
  return node.IsActive() && (!button || button->interactable) && ObstacleAsItIs(node).empty();
}

void Driver::Hold(std::string_view path, float seconds) {
  const Node& node = Require(path);
  if (const std::string obstacle = Obstacle(node); !obstacle.empty()) {
    throw PlaytestFailure(fmt::format("{} {}", path, obstacle));
  }
  // The point is read only now, because Obstacle may have scrolled the node elsewhere.
  Hold(Pointer::ScreenPointOf(node), seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  RunFrames(1);
  // At least one step is made, so a drag of 0 seconds still releases at `to`. With four steps, the
  // pointer moves to a quarter, a half and three quarters of the way, and the last step releases
  // at the end.
  for (int frame = 1, frames = std::max(1, FramesIn(seconds)); frame <= frames; ++frame) {
    const Vec2 point = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    frame < frames ? Move(point) : Release(point);
    RunFrames(1);
  }
  RunFrames(1);
}

void Driver::Pinch(float pixels) {
  constexpr int kFrames = 20;
  constexpr float kNarrowestGap = 80;
  const auto withFingersAt = [&](float progress, void (*send)(int, Vec2)) {
    // Each finger stands half the gap from the middle. For 100 pixels the gap widens from 80 to
    // 180; for -100 it starts at 180 and narrows to 80, so it does not fall below the narrowest
    // gap.
    const Vec2 reach = kRight * ((kNarrowestGap + std::max(0.0f, -pixels) + pixels * progress) / 2);
    send(0, Screen::Size() / 2.0f - reach);
    send(1, Screen::Size() / 2.0f + reach);
    RunFrames(1);
  };
  withFingersAt(0, InputQueue::FingerDown);
  for (int frame = 1; frame <= kFrames; ++frame)
    withFingersAt(static_cast<float>(frame) / kFrames, InputQueue::FingerMove);
  withFingersAt(1, InputQueue::FingerUp);
  RunFrames(1);
}

void Driver::Wheel(float clicks) {
  InputQueue::Wheel(clicks);
  RunFrames(1);
}

void Driver::Focus(bool hasFocus) {
  InputQueue::Focus(hasFocus);
  RunFrames(1);
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

void Driver::Until(std::string_view path, float seconds) {
  // The node is examined before any frame runs and once more after the last, so a wait of 0
  // seconds still succeeds if it is ready now.
  for (int framesLeft = FramesIn(seconds);; --framesLeft) {
    const std::string reason = Unready(Scenes::Find(path));
    if (reason.empty()) return;
    if (framesLeft <= 0) throw PlaytestFailure(fmt::format("after {} s, {} {}", seconds, path, reason));
    RunFrames(1);
  }
}

void Driver::Expect(std::string_view path, std::string_view text) const {
  const std::string shown = TextOf(path);
  if (Trimmed(shown) != Trimmed(text)) throw PlaytestFailure(fmt::format("{} shows \"{}\"", path, shown));
}

std::string Driver::TextOf(std::string_view path) const {
  const Node& node = Require(path);
  if (!node.IsActive()) throw PlaytestFailure(fmt::format("{} is hidden", path));
  return TextAtOrBelow(node);
}

std::string Driver::Report(std::string_view path) const {
  const Ref<Node> node = Scenes::Find(path);
  if (!node) return fmt::format("{}: absent", path);
  const Vec2 position = node->Position();
  // Trimming removes the space left at the end when the node has no text.
  return std::string(Trimmed(fmt::format("{}: {} {:.2f} {:.2f} {}", path, node->IsActive() ? "active" : "hidden",
                                         position.x, position.y, TextAtOrBelow(*node))));
}

std::string Driver::Tree(std::string_view path) const {
  std::string out;
  if (path.empty()) {
    for (const Ref<Node>& node : Scenes::Root().Children()) AppendTree(*node, 0, out);
  } else {
    AppendTree(Require(path), 0, out);
  }
  return out;
}

void Driver::Press(Vec2 point) {
  // On a phone, the pointer is finger 0 throughout; elsewhere it is the mouse with its primary
  // button. Press, Move and Release must choose alike for a drag to hold together.
  Launch::Options().phone ? InputQueue::FingerDown(0, point) : InputQueue::MouseDown(MouseButton::Primary, point);
}

void Driver::Move(Vec2 point) {
  Launch::Options().phone ? InputQueue::FingerMove(0, point) : InputQueue::MouseMove(point);
}

void Driver::Release(Vec2 point) {
  Launch::Options().phone ? InputQueue::FingerUp(0, point) : InputQueue::MouseUp(MouseButton::Primary, point);
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    application.Frame(1.0 / kFramesPerSecond);
    // Called after the frame, so the watcher sees its results, and for every frame that the driver
    // runs, waits included.
    if (frameWatcher) frameWatcher();
  }
}

}  // namespace kerflop
