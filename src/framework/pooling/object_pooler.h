#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Keyed pools of inactive copies, made up front and handed out in turn. A pool never grows, and does not look at
/// whether a copy is still in use. Pooling under a key again destroys the copies that it had.
///
/// Each kind of parent comes in four forms: with a key or under a random one, which is returned; and for one template
/// or for several.
class ObjectPooler {
 public:
  static constexpr int kDefaultCount = 20;

  using Originals = std::span<const Ref<Node>>;
  using Names = std::span<const std::string>;

  /// The copies outlive scene loads.
  static void PoolAlwaysAlive(Ref<Node> original, std::string_view name, int count = kDefaultCount);
  static std::string PoolAlwaysAlive(Ref<Node> original, int count = kDefaultCount);
  static void PoolAlwaysAlive(Originals originals, Names names, int countEach = kDefaultCount);
  static std::vector<std::string> PoolAlwaysAlive(Originals originals, int countEach = kDefaultCount);

  /// The copies die with the scene.
  static void PoolWithinScene(Ref<Node> original, std::string_view name, int count = kDefaultCount);
  static std::string PoolWithinScene(Ref<Node> original, int count = kDefaultCount);
  static void PoolWithinScene(Originals originals, Names names, int countEach = kDefaultCount);
  static std::vector<std::string> PoolWithinScene(Originals originals, int countEach = kDefaultCount);

  /// The copies die with `transform`.
  static void PoolUnderCustomTransform(Ref<Node> original, std::string_view name, Ref<Node> transform,
                                       int count = kDefaultCount);
  static std::string PoolUnderCustomTransform(Ref<Node> original, Ref<Node> transform, int count = kDefaultCount);
  static void PoolUnderCustomTransform(Originals originals, Names names, Ref<Node> transform,
                                       int countEach = kDefaultCount);
  static std::vector<std::string> PoolUnderCustomTransform(Originals originals, Ref<Node> transform,
                                                           int countEach = kDefaultCount);

  /// A key that no pool has, or the empty text.
  static std::string RandomPoolingKey();

  /// The copy whose turn it is, for the caller to place and activate. Empty when that copy has been destroyed.
  static Ref<Node> GetNextSceneObject(std::string_view name);

  static void DisableAll(std::string_view name);
  static void DisableAll(Names names);
};

}  // namespace kerflop::inline Lumenkit
