#pragma once

#include "game/environment/prop_base.h"

namespace kerflop {

/// One of a pair of gates. The rider's centre part, on entering it, takes him to the other.
class TeleportGate : public PropBase {
 public:
  /// Never without a partner.
  bool IsActive() const;

  /// Locks the partner for a moment, so that the rider is not sent straight back.
  void TriggerThisGate();

  Vec2 GetTranslationToExitPos() const;
  Vec2 ExitPosition() const;
  void SetActiveFrom(float time) { activeFrom = time; }

  void Describe(Fields& fields) override;

 private:
  void onCreate() override;

  Ref<TeleportGate> refGate;
  Ref<Node> exitPos;
  float activeFrom = 0;
};

}  // namespace kerflop
