/*
 * Joins two gates through `refGate`. A gate works only while it is active itself, its own lock has
 * run out, and its partner has an exit.
 */
#include "game/environment/teleport_gate.h"

#include "framework/core/transform_utility.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kLockSeconds = 0.5f;

}  // namespace

void TeleportGate::Describe(Fields& fields) { fields.Add("refGate", refGate); }

void TeleportGate::onCreate() { exitPos = FindChild(*this, "exitPos"); }

bool TeleportGate::IsActive() const { return isActive() && Time::Now() >= activeFrom && refGate && refGate->exitPos; }

void TeleportGate::TriggerThisGate() {
  if (refGate) refGate->SetActiveFrom(Time::Now() + kLockSeconds);
}

// Measured from exit to exit: from (2, 0) to (10, 5) it is (8, 5), so adding it keeps the rider's
// offset from the exit.
Vec2 TeleportGate::GetTranslationToExitPos() const {
  return refGate ? refGate->ExitPosition() - ExitPosition() : Vec2();
}

Vec2 TeleportGate::ExitPosition() const { return exitPos->Position(); }

}  // namespace kerflop
