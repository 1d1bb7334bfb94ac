#pragma once

#include <map>

#include "framework/core/ubehavior.h"
#include "game/environment/pools/node_pool.h"
#include "game/environment/pools/template_info.h"

namespace kerflop {

/// The weapons' bullets and hit effects: their templates by name, and a pool for each.
class PoolManager : public UBehavior<PoolManager> {
 public:
  enum class TemplateName {
    Ak47Bullet,
    AcidWeaponBullet,
    BowBullet,
    FireBowBullet,
    IceBowBullet,
    CannonBullet,
    CatapultBullet,
    CeilingTurretBullet,
    DroneBullet,
    IceGunBullet,
    MachineGunBullet,
    PistolGunBullet,
    RevolverGunBullet,
    AK47MHit,
    AcidWeaponHit,
    CannonHit,
    CatapultHit,
    CeilingTurretHit,
    DroneHit,
    BowHit,
    IceGunHit,
    MachineGunHit,
    PistolGunHit,
    RevolverGunHit,
  };

  static constexpr int DEFAULT_POOL_SIZE = NodePool::DEFAULT_POOL_SIZE;

  using TemplateInfo = kerflop::TemplateInfo;
  using Pool = NodePool;
  using PoolMember = NodePool::Member<Pool>;

  /// A copy of the named template, placed and then activated. Empty when the template is missing, or the scene has no
  /// manager.
  static Ref<Node> SpawnAt(TemplateName name, Vec2 position, float rotation = 0);

  /// Empty when the resource is missing.
  Ref<Node> GetTemplates(TemplateName name) { return dictTemplates.at(name).ObjectTemplate(); }

  /// A copy for the caller to place and activate: a used one is inactive, a new one is as the template is. Empty for no
  /// template.
  static Ref<Node> Spawn(Ref<Node> pattern);

  /// Hands a copy back; again, it does nothing. A node that is not from these pools is destroyed.
  static void Despawn(Node& object, bool force = false);

  /// Destroys every copy, in use or not.
  static void RemoveAllPoolobj();

 private:
  struct TemplateConfig;

  void onCreate() override;

  std::map<TemplateName, TemplateInfo> dictTemplates;
};

}  // namespace kerflop
