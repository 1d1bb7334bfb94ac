/*
 * Brings the engine up, plays frames until the window closes, and clears the stage at exit. The
 * constructor registers every component before it loads the first scene, and runs the start-up
 * hooks last. `Run` paces the loop and hands the measured time to `Frame`, which advances the
 * clock first, because physics, hooks and audio read it for the rest of that frame.
 */
#include "platform/application.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/core/clock.h"
#include "platform/core/faults.h"
#include "platform/input/input.h"
#include "platform/input/window_events.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/graphics.h"
#include "platform/render/render_components.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui.h"

namespace kerflop {

Application::Application(LaunchOptions options, const GameDefinition& game) : launch(std::move(options)) {
  Preferences::Open();
  if (!Launch::Options().headless) {
    Graphics::OpenWindow();
    Mixer::Get().OpenDevice();
    Device::SetScreenTimeout(ScreenTimeout::SystemSetting);  // SDL keeps the screen awake unless told otherwise.
  }
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  Templates::Register<AudioSource>();
  RegisterUiComponents();
  if (game.setUp) game.setUp();
  if (!game.firstScene.empty() && !Scenes::Load(game.firstScene)) {
    throw std::runtime_error("the game cannot start without its first scene");
  }
  for (const auto& hook : game.startUpHooks) Guarded(nullptr, hook);
}

Application::~Application() {
  Stage& stage = Stage::Get();
  // The body runs before the member `launch` is destroyed, so an object cleared here can still
  // reach launch state, as `AudioSource::onDisable` does through `Mixer::Get`.
  stage.Clear(Stage::Sweep::Everything);
  stage.FreeDestroyed();
}

void Application::Run() {
  using Steady = std::chrono::steady_clock;
  auto lastFrame = Steady::now();
  auto nextFrame = lastFrame;
  while (PumpWindowEvents()) {
    Graphics::SyncScreenSize();
    const auto now = Steady::now();
    // `exchange` yields the last frame's start while storing this one's, so time slept below
    // counts towards the next frame.
    Frame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

    // Deadlines follow each other evenly, but a late frame does not make the next ones hurry.
    const auto period = Steady::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
    // At 60 frames a second the period is about 16.7 ms. A frame that takes 5 ms sleeps for the
    // other 11.7. One that takes 40 ms moves the deadline to now, and the next is due 16.7 ms
    // after that.
    nextFrame = std::max(nextFrame + period, Steady::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void Application::Frame(double realSeconds) {
  Stage& stage = Stage::Get();
  auto& clock = Launch::State<Clock>();
  clock.Advance(realSeconds);

  // Starts run again after the async loads finish, so that objects which a load brings in have
  // started before the physics steps.
  stage.RunPendingStarts();
  Scenes::FinishAsyncLoads();
  stage.RunPendingStarts();

  while (clock.NextPhysicsStep()) {
    Physics::ShowTruePoses();
    stage.RunPhysicsStepHooks();
    TweenRunner::Get().StepPhysics();
    Physics::Step();
  }
  Physics::ShowInterpolatedPoses();

  InputQueue::BeginFrame();
  UpdateUi();
  AdMediation::Get().DeliverEvents();

  stage.RunPendingStarts();
  stage.RunFrameHooks();
  stage.Routines().StepFrame();
  TweenRunner::Get().StepFrame();

  // Whatever the frame has made so far starts now, so that nothing is drawn before its `onStart`.
  stage.RunPendingStarts();
  stage.RunLateFrameHooks();
  ParticleEffect::StepAll();
  stage.DestroyDoomed();
  // Comes after the late hooks, so that volume and panning follow where the camera and the sources
  // ended up.
  Mixer::Get().Update();

  if (!Launch::Options().headless) Graphics::Present();

  stage.Routines().StepEndOfFrame();
  stage.FreeDestroyed();
  Preferences::EndFrame();
}

}  // namespace kerflop
