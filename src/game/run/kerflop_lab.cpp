/*
 * Makes the run root and its pool on demand and shares them among all callers. Each getter first
 * checks that its node is still alive, so one that was destroyed is replaced instead of returned.
 */
#include "game/run/kerflop_lab.h"

#include "platform/core/launch.h"

namespace kerflop {
namespace {

KerflopLab& Lab() { return Launch::State<KerflopLab>(); }

}  // namespace

Node& KerflopLab::GetKerflopLab() {
  if (!IsAlive(Lab().kerflopLab)) CreateLab();
  return *Lab().kerflopLab;
}

Node& KerflopLab::GetPoolLab() {
  if (!IsAlive(Lab().kerflopPool)) CreatePool();
  return *Lab().kerflopPool;
}

void KerflopLab::CreateLab() { Lab().kerflopLab = Node::Create("KerflopLab"); }
void KerflopLab::CreatePool() { Lab().kerflopPool = Node::Create("KerflopPool", GetKerflopLab()); }
void KerflopLab::ClearKerflopLab() { Destroy(std::exchange(Lab().kerflopLab, {})); }

}  // namespace kerflop
