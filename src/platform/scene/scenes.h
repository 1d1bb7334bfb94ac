#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A scene load that has been asked for.
struct SceneLoad {
  std::string name;
  bool done = false;  ///< Also when it failed.
};

/// The scene that is showing. A scene is the template "Scenes/" + name, whose children become the top-level nodes.
class Scenes {
 public:
  /// Replaces the scene now, from anywhere: every node that is not kept across scenes is destroyed, and the new ones
  /// have had `onCreate` and `onEnable` on return. A scene that is missing or faulty is reported, and the old one
  /// stays.
  static bool Load(std::string_view name);

  /// The same, early in the next frame.
  static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

  /// For the main loop: carries out what `LoadAsync` was asked for.
  static void FinishAsyncLoads();

  static const std::string& ActiveName();

  /// With the old scene's name, once its nodes are gone.
  static Signal<const std::string&>& Unloaded();

  /// With the old name and the new one, before the new scene's nodes are created.
  static Signal<const std::string&, const std::string&>& ActiveChanged();

  /// The unseen node whose children are the top-level nodes: the place to start a search of the whole scene from.
  static const Node& Root();

  static Ref<Node> Find(std::string_view path) { return Root().Find(path); }
};

}  // namespace kerflop
