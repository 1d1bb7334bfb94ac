#include "app/game.h"

#include "ads/components.h"
#include "framework/components.h"
#include "framework/scheduling/frame_counter.h"

namespace kerflop {
namespace {

void SetUp() {
  RegisterAdsComponents();
  RegisterFrameworkComponents();
}

}  // namespace

GameDefinition DefineGame() {
  return {.setUp = SetUp, .firstScene = "Workshop", .startUpHooks = {FrameCounter::StartFrameCounter}};
}

}  // namespace kerflop
