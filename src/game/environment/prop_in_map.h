#pragma once

#include "game/run/quillo_helper.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// Tells the older prop tab which kind of prop it has found on the map.
class PropInMap : public Component {
 public:
  QuilloHelper::propType propT = QuilloHelper::propType::fist;

  void Describe(Fields& fields) override { fields.Add("propT", propT); }
};

}  // namespace kerflop
