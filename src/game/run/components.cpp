/*
 * Registers the components of a run with `Templates`, grouped as run, camera and audio. Each type
 * named here needs its full header above, and a new run component is added to one of these lists.
 */
#include "game/run/components.h"

#include "game/run/audio/background_music.h"
#include "game/run/audio/quillo_audio_manager.h"
#include "game/run/camera/kerflopping_camera.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_finance_coin_label.h"
#include "game/run/kerflop_manager.h"
#include "game/run/quillo_helper.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterRunComponents() {
  Templates::Register<KerflopManager, KerflopFinanceCoinLabel, QuilloHelper>();
  Templates::Register<KerfloppingCamera, QuilloCameraZoom>();
  Templates::Register<BackgroundMusic, QuilloAudioManager>();
}

}  // namespace kerflop
