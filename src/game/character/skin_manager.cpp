/*
 * Dresses a rider by matching numbered sprites to limbs by node name. CopySet loads one set and
 * files its copies under the names in `spriteNameMap`. UpdateSkin picks the skin, takes the normal
 * sprites from its folder and the hit and bone sprites from the root that all skins share, and
 * touches no limb unless all three sets have something in them.
 */
#include "game/character/skin_manager.h"

#include <map>

#include "framework/core/contemplator.h"
#include "framework/core/parsing.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/quillo_helper.h"

namespace kerflop {
namespace {

using SpritesByLimb = std::map<std::string, Asset<Sprite>, std::less<>>;

/// Copies of the sprites named `setName` + "_" + index, by limb. A sprite whose name goes on with something other than
/// a number is kept, uncopied, under its own name, which no limb has.
SpritesByLimb CopySet(std::string_view folder, const std::string& setName) {
  const std::string prefix = setName + "_";
  SpritesByLimb set;
  for (const Asset<Sprite>& sprite : Sprite::LoadAll(fmt::format("{}/{}", folder, setName))) {
    if (!sprite->Name().starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(sprite->Name()).substr(prefix.size());
    // For "normal_3_x" the rest is "3_x" and the piece "3", which stands for left_lowerarm.
    const std::string_view piece = rest.substr(0, rest.find('_'));
    if (piece.empty()) continue;
    if (const auto index = ParseInt(piece); !index) {
      set[sprite->Name()] = sprite;
    } else if (*index >= 0 && *index < std::ssize(SkinManager::spriteNameMap)) {
      set[std::string(SkinManager::spriteNameMap[*index])] = QuilloHelper::CloneSprite(*sprite);
    }
  }
  return set;
}

}  // namespace

const ItemListReader& SkinManager::itemListReader() { return Launch::State<SkinManager>().catalogue; }

bool SkinManager::UpdateSkin(Ref<Node> character) {
  const auto run = KerflopManager::instance();
  const std::string ID =
      run && itemListReader().IsAValidID(run->demoSkin) ? run->demoSkin : itemListReader().GetActiveID();
  // The current rider is only a fallback; a character passed in is used even while there is one.
  if (const auto body = VehicleManager::CurrentBody(); body && !character) character = body->sceneObject;
  if (!character) return false;
  if (ID.empty()) {
    Contemplator::W(fmt::format("Skin '{}'could not be found. LoadSkin aborted.", ID));
    return false;
  }

  Contemplator::Log("Loading the skin", ID, "for", character->name);
  SpritesByLimb normals = CopySet(fmt::format("{}/{}", rootPath, ID), "normal");
  SpritesByLimb hits = CopySet(rootPath, "hit");
  SpritesByLimb bones = CopySet(rootPath, "bone");
  if (normals.empty() || hits.empty() || bones.empty()) {
    Contemplator::Log("No sprite set found at path Characters/Skins/" + ID);
    return false;
  }

  Contemplator::Log("Setting sprite set", ID);
  for (const auto& limb : character->GetAllBelow<BodyPart>(Inactive::Include)) {
    const Node& node = limb->GetNode();
    // Looking up a name that a set lacks yields an empty asset, which SetSprite ignores, so that
    // layer keeps its old sprite. Limbs of inactive poses are dressed too.
    if (&node != character.Get()) limb->SetSprite(normals[node.name], hits[node.name], bones[node.name]);
  }
  return true;
}

}  // namespace kerflop
