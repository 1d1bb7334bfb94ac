/*
 * Swaps the kit that the rider wears and keeps the launch's record of it. Loading removes the old
 * kit, picks an ID, creates the node and then starts the attachment, which finishes a frame later.
 */
#include "game/character/kits/kit_manager.h"

#include "framework/core/contemplator.h"
#include "game/run/kerflop_lab.h"
#include "game/run/run_screens.h"
#include "platform/core/launch.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

KitManager& Locker() { return Launch::State<KitManager>(); }

}  // namespace

const ItemListReader& KitManager::itemListReader() { return Locker().catalogue; }
Ref<Node> KitManager::currentKitSceneObject() { return Locker().worn; }
// A kit destroys its own node after use, so the stored node may be dead by now.
Ref<Kit> KitManager::currentKit() { return IsAlive(Locker().worn) ? Locker().worn->Get<Kit>() : nullptr; }
const std::string& KitManager::currentKitID() { return Locker().lastID; }

bool KitManager::LoadKit(std::optional<std::string> ID) {
  // This comes before the checks, so a call that returns false has still taken off the old kit.
  Destroy(std::exchange(Locker().worn, {}));
  if (!ID) ID = RunScreens::Get().SelectedKit();
  if (!ID) return false;

  Contemplator::Log(*ID);
  const std::string path = fmt::format("{}/{}", rootPath, *ID);
  const Ref<Node> kit = Templates::Load(path);
  if (!kit) {
    Contemplator::Log("Couldn't load resources file", path);
    return false;
  }
  Locker().worn = Instantiate(*kit, {KerflopLab::GetKerflopLab(), Vec3(), 0});
  // Set after the template was found, so a failed load keeps the previous ID.
  Locker().lastID = *ID;
  ReAttach();
  return true;
}

void KitManager::ReAttach() {
  if (const auto kit = currentKit()) kit->AttachToCurrentBody();
}

}  // namespace kerflop
