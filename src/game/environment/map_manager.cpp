/*
 * Swaps the map of the current run and refreshes what depends on it. UpdateMap destroys the old
 * map, picks the trial or the active ID and instantiates that template, then sets the camera
 * limits, the best score and the props. The new map is recorded before those steps because
 * SetLimitMapPosition reads it through currentMap().
 */
#include "game/environment/map_manager.h"

#include <optional>

#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "framework/core/transform_utility.h"
#include "game/environment/prop_manager.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_lab.h"
#include "game/run/kerflop_manager.h"
#include "game/run/progress/high_score.h"
#include "game/run/run_screens.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

MapManager& Maps() { return Launch::State<MapManager>(); }

}  // namespace

const ItemListReader& MapManager::itemListReader() { return Maps().catalogue; }
Ref<Node> MapManager::currentMap() { return Maps().map; }
const std::string& MapManager::currentMapID() { return Maps().mapID; }
bool& MapManager::isDemoMap() { return Maps().onTrial; }

bool MapManager::UpdateMap() {
  // The record is emptied along with the map, so currentMap() stays empty if the load below fails.
  Destroy(std::exchange(Maps().map, {}));
  const auto run = KerflopManager::instance();
  isDemoMap() = run && !Supporter::IsStrNull(run->demoMap);
  // Stored before loading, so after a failure currentMapID() still names the map that was asked
  // for.
  Maps().mapID = isDemoMap() ? run->demoMap : itemListReader().GetActiveID();
  Contemplator::Log(currentMapID());

  const std::string path = "Environment/Maps/" + currentMapID();
  const Ref<Node> map = Templates::Load(path);
  if (!map) {
    Contemplator::Log("Couldn't load resources file", path);
    return false;
  }
  Maps().map = Instantiate(*map, {KerflopLab::GetKerflopLab(), Vec3(), 0});
  SetLimitMapPosition();
  RunScreens::Get().UpdateBestScore(HighScore::GetHighScore(currentMapID()));
  PropManager::InitializeProps();
  RunScreens::Get().UpdateGroundStanInMap();
  return true;
}

// The camera may be dragged within the box around the markers below "LimitMap".
void MapManager::SetLimitMapPosition() {
  const Ref<Node> holder = FindChild(*currentMap(), "LimitMap");
  if (!holder) return;
  auto markers = TransformUtility::BreadthFirst(*holder);
  // The walk includes the holder itself, whose position is no limit. Activity is tested here,
  // before the loop hides markers, so a marker nested below another one still counts.
  std::erase_if(markers, [&holder](const Ref<Node>& node) { return node == holder || !node->IsActive(); });
  if (markers.empty()) return;

  // Starting from a real marker keeps the origin out of the box: markers at x = 3 and x = 8 give 3
  // to 8, not 0 to 8.
  Rect limits = Rect::Around(markers.front()->Position(), {});
  for (const Ref<Node>& marker : markers) {
    limits = limits.Including(marker->Position());
    marker->SetActive(false);
  }

  // The markers are hidden by now even if there is no camera zoom to receive the limits.
  const auto zoom = QuilloCameraZoom::instance();
  if (!zoom) return;
  zoom->limitCameraX = {limits.min.x, limits.max.x};
  zoom->limitCameraY = {limits.min.y, limits.max.y};
  for (const float limit : {limits.min.x, limits.max.x, limits.min.y, limits.max.y}) Log::Debug("limit: {}", limit);
}

}  // namespace kerflop
