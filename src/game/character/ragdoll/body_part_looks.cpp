// How a limb is set up, and the afflictions that show on it.

#include "game/character/ragdoll/body_part.h"

#include <algorithm>
#include <cmath>

#include "game/character/effects/pellow_sprite.h"
#include "game/character/ragdoll/body.h"
#include "game/run/game_config.h"
#include "game/run/quillo_helper.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

constexpr int kMostAcidMarks = 7;
constexpr Color32 kHole{};

// Kept in the launch state rather than in a limb, so one throttle serves all limbs: after a hole
// in one, another must wait out the 0.1 s as well.
struct BulletHoles {
  Throttle lastTimeLostAPartOfBody{0.1f, 0};
};

/// So that what is painted on this limb stays on it.
void MakeSpritePrivate(SpriteRenderer& renderer) {
  // The sprite may be an asset that other renderers draw too, and painting changes it in place. A
  // renderer without a sprite is left alone.
  if (renderer.sprite) renderer.sprite = QuilloHelper::CloneSprite(*renderer.sprite);
}

}  // namespace

void BodyPart::Describe(Fields& fields) {
  fields.Add("hurtRatio", hurtRatio);
  fields.Add("hurtRatioBleed", hurtRatioBleed);
  fields.Add("hitSR", hitSR);
  fields.Add("boneSR", boneSR);
}

void BodyPart::onCreate() {
  Node& node = GetNode();
  rb2 = Get<RigidBody>();
  for (const auto& joint : node.GetAll<Joint>()) joint->SetAutoConfigureConnectedAnchor(false);
  SetUpOverlays();
  ShiftHingeLimits();
  if (const Ref<Node> fire = Templates::Load("Effects/PropEffect/FireOnCharacter")) {
    fireEf = Instantiate(*fire, {node, node.Position3(), 0});
    fireEf->SetActive(false);
  }
  contactWithTeleportGate = node.name == Body::centerPartName;
}

// Limbs are authored as a chain, but from here on they move only through their joints.
void BodyPart::onStart() {
  Ref<Node> root;
  // The climb goes on to the top, so the outermost BodyRoot wins. Without one the limb keeps its
  // parent.
  for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent()) {
    if (above->tag == Tags::BodyRoot) root = above;
  }
  if (root) GetNode().SetParent(root);
}

void BodyPart::SetUpOverlays() {
  normalSR = Get<SpriteRenderer>();
  if (hitSR) {
    // An authored overlay is raised from its own order, not from the limb's. With both authored at
    // 5, the hit lies at 6 and the bone at 7.
    hitSR->sortingOrder += 1;
  } else {
    hitSR = AddOverlay("hit");
    hitSR->sortingOrder = normalSR->sortingOrder + 1;
  }
  if (!boneSR) boneSR = AddOverlay("bone");
  boneSR->sortingOrder = normalSR->sortingOrder + 2;
  for (const auto& renderer : {normalSR, hitSR, boneSR}) MakeSpritePrivate(*renderer);
}

SpriteRenderer& BodyPart::AddOverlay(const char* name) {
  auto& overlay = Node::Create(name, GetNode()).Add<SpriteRenderer>();
  overlay.color = kWhite.WithAlpha(0);
  return overlay;
}

// The limits are written for a straight limb, but the hinge counts from the pose.
void BodyPart::ShiftHingeLimits() {
  HJ2 = Get<HingeJoint>();
  if (!HJ2) return;
  float bend = NormalizeAngle(GetNode().LocalRotation(), 0);
  // A pose at 350 degrees is a bend of -10, so limits of 0 and 90 become -10 and 80.
  if (bend > 180) bend -= 360;
  HJ2->lowerAngle += bend;
  HJ2->upperAngle += bend;
}

float BodyPart::NormalizeAngle(float angle, float minRange) {
  // fmod keeps the sign and leaves less than a full turn, so for a `minRange` of 0 a single
  // correction is enough: -370 becomes -10, then 350.
  angle = std::fmod(angle, 360.0f);
  if (angle < minRange) return angle + 360;
  return angle > minRange + 360 ? angle - 360 : angle;
}

// The sprites are put on as given, uncloned, so the caller must pass copies if this limb's paint
// is not to show elsewhere. An empty one leaves its layer as it was.
void BodyPart::SetSprite(const Asset<Sprite>& normalSprite, const Asset<Sprite>& hitSprite,
                         const Asset<Sprite>& boneSprite) {
  if (normalSprite && normalSR) normalSR->sprite = normalSprite;
  if (hitSprite && hitSR) hitSR->sprite = hitSprite;
  if (boneSprite && boneSR) boneSR->sprite = boneSprite;
}

void BodyPart::Burned(float addTime) {
  // Read before the time is added: a burning limb only gets more time, since a second routine
  // would count it down twice as fast.
  const bool wasBurning = remainTimeBurn > 0;
  remainTimeBurn = std::clamp(remainTimeBurn + addTime, 0.0f, maxTimeBurn);
  if (!wasBurning) StartRoutine(Burn());
}

Routine BodyPart::Burn() {
  if (fireEf) fireEf->SetActive(true);
  while (remainTimeBurn > 0) {
    co_await NextFrame();
    remainTimeBurn = std::max(0.0f, remainTimeBurn - Time::Delta());
  }
  if (fireEf) fireEf->SetActive(false);
}

// A coloured ring with a hole in it.
void BodyPart::HitByAxit(Vec2 position, Color axitColor) {
  if (hitAcidCount >= kMostAcidMarks || !lastTimeHitAcid.TryPass()) return;
  ++hitAcidCount;
  const int clearRadius = Random::Range(1, 3);
  const int paintRadius = Random::Range(2, 5);
  // The paint goes first because the hole is cut out of its middle. Radii of 4 and 1 leave a ring,
  // while 2 and 2 leave no paint. The hit layer gets only the hole, as it would otherwise cover it
  // when shown.
  ChangerNormalSpriteColor(position, axitColor, paintRadius, 1);
  for (const auto& renderer : {normalSR, hitSR}) {
    PellowSprite::ChangerColorSprite(renderer->sprite, normalSR->GetNode(), position, kHole, clearRadius, 1);
  }
}

void BodyPart::LostABodyPartByBullet(Vec2 pos) {
  if (remainLostPartTime <= 0 || !Launch::State<BulletHoles>().lastTimeLostAPartOfBody.TryPass()) return;
  --remainLostPartTime;
  for (const auto& renderer : {normalSR, hitSR}) {
    PellowSprite::ApplyBrushToSpriteAtWorldPos(renderer->sprite, renderer->GetNode(), pos, kHole, 1, 1);
  }
}

void BodyPart::ChangerNormalSpriteColor(Vec2 position, Color color, int radius, float hardness) {
  PellowSprite::ChangerColorSprite(normalSR->sprite, normalSR->GetNode(), position, ToColor32(color), radius, hardness);
}

void BodyPart::BlockJoints2D() {
  if (HJ2) HJ2->useMotor = true;
}

void BodyPart::ReleaseJoints2D() {
  if (HJ2) HJ2->useMotor = false;
}

}  // namespace kerflop
