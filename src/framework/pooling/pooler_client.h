#pragma once

#include <array>
#include <string>

#include "framework/pooling/object_pooler.h"
#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Makes one pool of the `ObjectPooler` from its settings.
class PoolerClient final : public Component {
 public:
  enum class PoolingType { GlobalPool, LocalPool, UnderThisTransform };
  friend constexpr auto EnumNames(PoolingType) { return std::array{"GlobalPool", "LocalPool", "UnderThisTransform"}; }

  Ref<Node> original;  ///< `template` in content.
  PoolingType poolingType = PoolingType::UnderThisTransform;
  std::string poolingKey;  ///< A blank one becomes the template's name.
  int itemCount = ObjectPooler::kDefaultCount;
  int order = 0;  ///< Below 0 it pools at creation, else that many frames after its first.

  void PoolItems();

  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onStart() override;
};

}  // namespace kerflop::inline Lumenkit
