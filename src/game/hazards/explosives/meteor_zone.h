#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A band along its node's right axis, from which meteors fly along its up axis. They are pooled under the run root.
class MeteorZone : public Component {
 public:
  Vec3 RandomPos() const;

  /// Launches one and schedules the next.
  void GenerateMeteor();

  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  std::vector<Ref<Node>> meteorites;  ///< Nothing is launched from these.
  Ref<Node> meteor;
  float interval = 2;
  float delay = 0;
  float variations = 0;  ///< Of the interval, either way.
  float angleDelta = 0;
  float width = 1;  ///< Half the band's length.
  std::string poolingKey;
};

}  // namespace kerflop
