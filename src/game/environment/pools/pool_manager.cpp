/*
 * Hands out pooled copies of templates, chosen by TemplateName or by a given pattern, and takes
 * them back. A launch-wide table holds one pool per template, and each new copy carries a
 * PoolMember pointing at its pool, which Despawn follows back. Spawning by name needs a living
 * PoolManager, whose onCreate fills the name table; Spawn and Despawn work on the pools without
 * one.
 */
#include "game/environment/pools/pool_manager.h"

#include <string_view>
#include <utility>

namespace kerflop {
namespace {

PoolTable<PoolManager::Pool>& greatePool() { return Launch::State<PoolTable<PoolManager::Pool>>(); }

// The placement applies to a new copy only. A reused one comes back inactive and in its old pose,
// so the caller has to set both.
Node& TakeFrom(NodePool& pool, const Placement& placementIfNew) {
  if (const Ref<Node> used = pool.TakeFree()) return *used;
  Node& copy = pool.Grow(placementIfNew);
  copy.Add<PoolManager::PoolMember>().myPool = &pool;
  return copy;
}

}  // namespace

// Names and paths need not match: Ak47Bullet points at Ak47MBullet. The rows are copied into
// dictTemplates by onCreate.
struct PoolManager::TemplateConfig {
  using enum TemplateName;

  static constexpr std::pair<TemplateName, std::string_view> TemplatePath[] = {
      {Ak47Bullet, "Environment/Props/Bullet/Ak47MBullet"},
      {AcidWeaponBullet, "Environment/Props/Bullet/AcidWeaponBullet"},
      {BowBullet, "Environment/Props/Bullet/BowBullet"},
      {FireBowBullet, "Environment/Props/Bullet/FireBowBullet"},
      {IceBowBullet, "Environment/Props/Bullet/IceBowBullet"},
      {CannonBullet, "Environment/Props/Bullet/CannonBullet"},
      {CatapultBullet, "Environment/Props/Bullet/CatapultBullet"},
      {CeilingTurretBullet, "Environment/Props/Bullet/CeilingTurretBullet"},
      {DroneBullet, "Environment/Props/Bullet/DroneBullet"},
      {IceGunBullet, "Environment/Props/Bullet/IceGunBullet"},
      {MachineGunBullet, "Environment/Props/Bullet/MachineGunBullet"},
      {PistolGunBullet, "Environment/Props/Bullet/PistolGunBullet"},
      {RevolverGunBullet, "Environment/Props/Bullet/RevolverGunBullet"},
      {AK47MHit, "Environment/Props/HitEffect/AK47MHit"},
      {AcidWeaponHit, "Environment/Props/HitEffect/AcidWeaponHit"},
      {CannonHit, "Environment/Props/HitEffect/CannonHit"},
      {CatapultHit, "Environment/Props/HitEffect/CatapultHit"},
      {CeilingTurretHit, "Environment/Props/HitEffect/CeilingTurretHit"},
      {DroneHit, "Environment/Props/HitEffect/DroneHit"},
      {BowHit, "Environment/Props/HitEffect/BowHit"},
      {IceGunHit, "Environment/Props/HitEffect/IceGunHit"},
      {MachineGunHit, "Environment/Props/HitEffect/MachineGunHit"},
      {PistolGunHit, "Environment/Props/HitEffect/PistolGunHit"},
      {RevolverGunHit, "Environment/Props/HitEffect/RevolverGunHit"},
  };
};

void PoolManager::onCreate() {
  // A second manager destroys its own node and returns before the base step, so the first one
  // stays in charge.
  if (IsAlive(instance())) return Destroy(GetNode());
  UBehavior::onCreate();
  for (const auto& [name, path] : TemplateConfig::TemplatePath) dictTemplates.emplace(name, path);
}

// Comes back empty when there is no manager or no template for the name, so callers must check the
// result.
Ref<Node> PoolManager::SpawnAt(TemplateName name, Vec2 position, float rotation) {
  const Ref<Node> pattern = instance() ? instance()->GetTemplates(name) : nullptr;
  if (!pattern) return {};

  // A new copy wakes at once, so it must be born in place.
  const Vec3 place{position, pattern->LocalPosition3().z};
  Node& object = TakeFrom(greatePool().Of(*pattern), {.position = place, .rotation = rotation});
  // A reused copy still lies where it was last used. The pose is set before activation so that
  // whatever runs on enabling finds it in the right place.
  object.SetPose(position, rotation);
  object.SetActive(true);
  return object;
}

// Leaves pose and activity to the caller: a reused copy is inactive, while a new one is as active
// as its template.
Ref<Node> PoolManager::Spawn(Ref<Node> pattern) {
  if (!pattern) return {};
  return TakeFrom(greatePool().Of(*pattern), {});
}

// A node that came from no pool is destroyed instead. With force, a copy that is already inactive
// is listed as free again, without a duplicate entry.
void PoolManager::Despawn(Node& object, bool force) {
  const Ref<PoolMember> member = object.Get<PoolMember>();
  if (!member || !member->myPool) return Destroy(object);
  member->myPool->Return(object, force);
}

// Destroys the copies in use along with the free ones. The emptied pools stay in the table, so the
// next spawn grows a new copy.
void PoolManager::RemoveAllPoolobj() {
  for (Pool& pool : greatePool()) pool.DestroyAll();
}

}  // namespace kerflop
