#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// The row of stars in the rate-us dialog. The choice is only shown: it is neither stored nor sent.
class RateUsDialog final : public Component {
 public:
  std::vector<Ref<Node>> stars;
  Asset<Sprite> starOnSprite;
  Asset<Sprite> starOffSprite;

  /// Lights the first `rate` stars, and one at least.
  void ChangeRate(int rate);

  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  bool CanShowStars() const { return !stars.empty() && starOnSprite && starOffSprite; }
  int StarCount() const { return static_cast<int>(stars.size()); }
};

}  // namespace kerflop::inline Lumenkit
