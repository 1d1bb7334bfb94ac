#pragma once

#include <vector>

#include "game/hazards/weapon_auto_atk.h"

namespace kerflop {

class Image;

/// A gun that empties a clip, and then holds still behind a progress bar while it reloads.
class ClipGun : public WeaponAutoAtk {
 protected:
  /// What sets one clip gun apart from the next.
  struct Model {
    PoolManager::TemplateName ammunition;
    std::string_view shotSound;
    int bulletInAClip = 0;
    float reloadSeconds = 0;
    float firstShotDelay = 0.75f;
    float dimSeconds = 0.1f;
    bool overlapsShots = true;  ///< Takes turns on two sources, so that a shot need not cut the last one short.
  };

  explicit ClipGun(const Model& model) : model(model) {}

  void InitComponent() override;
  void InitInformation() override;
  void InitAudio() override;
  void PlayShootAudio() override;
  void OnOutBullet() override { StartRoutine(Reload()); }

  /// Dimmed while it reloads. Empty entries are passed over.
  std::vector<Ref<SpriteRenderer>> mainImages;

 private:
  Routine Reload();
  void ShowReloadBar();
  void FadeImages(float alpha, float seconds);

  Model model;
  Ref<AudioSource> consonantSource;
  Ref<AudioSource> reloadAudioSource;
  Ref<Node> reloadCanvas;
  Ref<Image> reloadFill;
};

}  // namespace kerflop
