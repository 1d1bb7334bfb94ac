/*
 * Builds the ghost's look by walking the prop's node tree and copying its visible sprites, while
 * gathering their joint bounds. The walk must finish before the box is fitted, as the box takes
 * its centre and size from those bounds. A prop with nothing to show leaves the box as it was.
 */
#include "game/hazards/prop_ghost.h"

#include "framework/core/transform_utility.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kFaintness = 0.55f;
constexpr int kAboveTheMap = 200;

// A little less than the picture, so that a prop can be set right against the ground.
constexpr float kBoxShare = 0.75f;

}  // namespace

void PropGhost::Describe(Fields& fields) { fields.Add("prop", prop); }

void PropGhost::onCreate() {
  CopySprites(*prop);
  if (!footprint) return;
  BoxCollider& box = *FindChild<BoxCollider>(*this, "PropBuild");
  box.SetOffset(footprint->Center());
  box.SetSize(footprint->Size() * kBoxShare);
}

void PropGhost::CopySprites(const Node& original) {
  // Leaves out the children too, as an inactive node hides them.
  if (!original.IsActiveSelf()) return;
  const auto source = original.Get<SpriteRenderer>();
  if (source && source->IsEnabled() && source->HasAnythingToShow()) {
    Node& node = Node::Create("look", GetNode());
    // The copies all sit directly below the ghost, so the original's world pose, with its parents'
    // share included, becomes the local one.
    node.SetLocalPosition(original.Position());
    node.SetLocalRotation(original.Rotation());
    node.SetLocalScale(original.World().scale);

    auto& copy = node.Add<SpriteRenderer>();
    // This comes before the changes below, which it would overwrite.
    Fields::Of(copy).CopyFrom(Fields::Of(*source), CopyMap({}));
    copy.color.a *= kFaintness;
    copy.sortingOrder += kAboveTheMap;

    const Rect bounds = source->Bounds();
    // The first sprite starts the rectangle and later ones stretch it: spans of 0 to 2 and 1 to 5
    // give 0 to 5.
    footprint = footprint.value_or(bounds).Including(bounds.min).Including(bounds.max);
  }
  for (const Ref<Node>& child : original.Children()) CopySprites(*child);
}

}  // namespace kerflop
