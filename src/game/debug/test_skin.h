#pragma once

#include "game/character/skin_manager.h"
#include "platform/input/input.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// Counts through the skins at each click of the secondary button. It dresses nobody.
class TestSkin : public Component {
 public:
  int index = 0;

  void ChangeSkin() {
    if (const int count = SkinManager::itemListReader().GetCount()) index = (index + 1) % count;
  }

  void Describe(Fields& fields) override { fields.Add("index", index); }

 private:
  void onStart() override { ChangeSkin(); }

  void onFrame() override {
    if (Input::WasReleased(MouseButton::Secondary)) ChangeSkin();
  }
};

}  // namespace kerflop
