#pragma once

#include <functional>
#include <string_view>

#include "framework/core/transform_utility.h"

namespace kerflop {

/// Whether a button clicks aloud before it acts.
enum class ClickSound { On, Off };

/// The life of every screen and popup: it finds its widgets, wires its buttons, hides, and pops in when it is shown.
/// Screens derive from it through `BaseUI`.
class UIScreen : public Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  virtual void RefreshUI() {}

  /// The node of that name at or below the screen, or its component. The names are a contract with the template.
  template <class T = Node>
  Ref<T> Widget(std::string_view name) const {
    return FindChild<T>(*this, name);
  }

  /// Has a button call `action` for as long as this screen lives.
  void OnClick(Node& button, std::function<void()> action, ClickSound sound = ClickSound::On);
  void OnClick(std::string_view buttonName, std::function<void()> action, ClickSound sound = ClickSound::On);

  void Describe(Fields& fields) override;

  bool deactivateOnStart = true;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;

  virtual void GetUIComponents() {}
  virtual void SetUIEvents() {}
};

}  // namespace kerflop
