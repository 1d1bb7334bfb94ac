#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Dresses the ghost of a prop that is about to be placed: a faint copy of the prop's sprites, and a box around them on
/// the child "PropBuild". It is taken from the prop's own template, so the two cannot drift apart.
class PropGhost : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;

  void CopySprites(const Node& original);

  Ref<Node> prop;
  std::optional<Rect> footprint;
};

}  // namespace kerflop
