#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/launch.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A component that writes each of its hooks into a journal as "node.hook", and does there what a test tells it to.
class Probe : public Component {
 public:
  struct Script {
    std::vector<std::string> journal;
    std::map<std::string, std::function<void(Probe&)>> actions;  ///< By journal entry.
  };

  static void On(const std::string& entry, std::function<void(Probe&)> action) {
    Launch::State<Script>().actions[entry] = std::move(action);
  }

  /// The entries since the last call.
  static std::vector<std::string> TakeJournal() { return std::exchange(Launch::State<Script>().journal, {}); }

  void Note(const std::string& what) {
    auto& script = Launch::State<Script>();
    const std::string entry = GetNode().name + "." + what;
    script.journal.push_back(entry);
    if (const auto action = script.actions.find(entry); action != script.actions.end()) action->second(*this);
  }

  void Describe(Fields& fields) override {
    fields.Add("number", number);
    fields.Add("target", target);
    fields.Add("others", others);
  }

  int number = 0;
  Ref<Node> target;
  std::vector<Ref<Probe>> others;

 private:
  void onCreate() override { Note("create"); }
  void onEnable() override { Note("enable"); }
  void onStart() override { Note("start"); }
  void onPhysicsStep() override { Note("step"); }
  void onFrame() override { Note("frame"); }
  void onLateFrame() override { Note("late"); }
  void onFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void onDisable() override { Note("disable"); }
  void onDestroy() override { Note("destroy"); }
};

}  // namespace kerflop
