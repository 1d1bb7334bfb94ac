#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace kerflop {

class BodyPart;

/// The ragdoll of the rider's pose, as the rest of the game sees it.
class Body : public Object {
 public:
  /// What the camera follows, the hazards aim at and the end watch measures.
  static constexpr std::string_view centerPartName = "vertebra_2";

  explicit Body(Node& pose);

  Ref<Node> GetPart(std::string_view partName) const;
  Ref<Node> GetTransformCenter() const { return GetPart(centerPartName); }
  void UpdateCameraFollowee() const;

  /// The end watch: completes the run once the rider has lain still for four seconds.
  Routine WaitForBodyToStop() const;

  const Ref<Node> sceneObject;
  std::map<std::string, Ref<BodyPart>, std::less<>> parts;

  /// Where the centre part is, as of this frame.
  Vec3 centerOfGravity;
};

}  // namespace kerflop
