// Photographs catalogue items from their templates, for the cards of the shops: all of them, or the IDs that are given.

#include <fmt/format.h>

#include <set>

#include "driver/driver.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image_codec.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "survey/bare_game.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

constexpr int kItemPixels = 320;
constexpr int kMapWidth = 640;
constexpr int kMapHeight = 480;
// Makes the framed area 6 percent larger than the subject, 3 percent on each side.
constexpr float kMargin = 1.06f;

// Fits the whole area into the picture, whatever its shape. The camera's size is half the height
// that it shows: an area 4 wide and 2 high on a square screen gives max(2, 4 / 1) / 2 = 2, so 4 by
// 4 is shown.
void Frame(const Rect& area) {
  Camera& camera = *Camera::Main();
  camera.GetNode().SetPosition(area.Center());
  camera.orthographicSize = std::max(area.Size().y, area.Size().x / Screen::Aspect()) / 2;
}

Bitmap CaptureOn(Color background) {
  Camera::Main()->backgroundColor = background;
  return Graphics::Capture();
}

/// The subject's sprites alone. What a white ground adds to a black one tells how transparent each pixel is.
std::optional<Bitmap> CutOut(const Node& subject) {
  // Grows to hold the bounds of each visible sprite of the subject; it stays empty if there is
  // none, and then there is no picture.
  std::optional<Rect> area;
  for (const auto& renderer : Scenes::Root().GetAllBelow<Renderer>()) {
    if (!renderer->GetNode().IsAtOrBelow(subject) || !dynamic_cast<SpriteRenderer*>(renderer.Get())) {
      // Nothing turns these on again, so the game is of no use for another picture afterwards.
      renderer->SetEnabled(false);
    } else if (renderer->IsEnabled() && renderer->HasAnythingToShow()) {
      const Rect bounds = renderer->Bounds();
      area = area.value_or(bounds).Including(bounds.min).Including(bounds.max);
    }
  }
  if (!area) return {};
  Frame(Rect::Around(area->Center(), area->Size() * kMargin));

  // No frame is played between the two captures, so their pixels match one to one.
  Bitmap picture = CaptureOn(kBlack);
  const Bitmap onWhite = CaptureOn(kWhite);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Color dark = ToColor(picture.pixels[i]);
    // Over black a pixel shows colour times alpha, over white the same plus 1 - alpha, so the
    // difference in any one channel gives alpha. A green of 0.8 at half alpha shows 0.4 and 0.9:
    // alpha is 1 - 0.5 = 0.5, and 0.4 / 0.5 restores 0.8. Where alpha is zero there is nothing to
    // divide by, and the pixel stays empty.
    const float alpha = 1 - (ToColor(onWhite.pixels[i]).g - dark.g);
    picture.pixels[i] = alpha > 0 ? ToColor32((dark * (1 / alpha)).WithAlpha(alpha)) : Color32();
  }
  return picture;
}

// The limbs show the sheet itself, which is sharper than the copies that they play with.
std::optional<Bitmap> Rider(Application& application, const std::string& skin, const std::string& vehicle) {
  PrepareTrial(application, {.map = "flat", .vehicle = vehicle});
  // The index does double duty: it finds the limb's name and the number of its sprite on the
  // sheet, so the order of `spriteNameMap` must agree with the sheets.
  for (std::size_t i = 0; i < SkinManager::spriteNameMap.size(); ++i) {
    const Ref<Node> limb = VehicleManager::CurrentBody()->GetPart(SkinManager::spriteNameMap[i]);
    limb->Get<BodyPart>()->normalSR->sprite =
        Sprite::Load(fmt::format("{}/{}/normal#normal_{}", SkinManager::rootPath, skin, i));
  }
  return CutOut(VehicleManager::currentVechicle()->GetNode());
}

// Needs no trial: the template is placed in the bare game's scene as it is. A path without a
// template gives no picture.
std::optional<Bitmap> Thing(const std::string& path) {
  const Ref<Node> original = Templates::Load(path);
  return original ? CutOut(Instantiate(*original)) : std::nullopt;
}

// A map may choose its best side with a node "Preview": the middle of the picture, scaled to half its height.
std::optional<Bitmap> Map(Application& application, const std::string& ID) {
  PrepareTrial(application, {.map = ID});
  // Comes before `Frame`, which reads the screen's aspect.
  Screen::Resize(kMapWidth, kMapHeight);
  const Ref<Node> choice = MapManager::currentMap()->Find("Preview");
  // A "Preview" scaled to 5 by 5 asks for an area 10 by 10; at 640 by 480 the height decides, and
  // the camera's size becomes 5. Without the node the whole map is framed.
  Frame(choice ? Rect::Around(choice->Position(), choice->LocalScale() * 2.0f) : MapBounds());
  return Graphics::Capture();
}

// One sort of item: the folder below UI that its pictures go to, the list below Configs that names
// its IDs, and the way to take the picture, which may yield none.
struct Kind {
  const char* folder;
  const char* catalogue;
  std::optional<Bitmap> (*photograph)(Application&, const std::string& ID);
};

const Kind kKinds[] = {
    {"SkinPreviews", "Character.BodyModule.SkinList",
     [](Application& app, const std::string& ID) {
       // A skin that comes with a ride is a vehicle under the same ID; the others are shown on
       // foot.
       return Rider(app, ID, SkinManager::BringsOwnRide(ID) ? ID : "onfoot");
     }},
    {"VehiclePreviews", "Character.VehicleList",
     [](Application& app, const std::string& ID) { return Rider(app, "default", ID); }},
    {"KitPreviews", "Character.KitList",
     [](Application&, const std::string& ID) { return Thing("Characters/Kits/" + ID); }},
    {"PropPreviews", "Environment.PropList",
     [](Application&, const std::string& ID) { return Thing("Environment/Props/" + ID); }},
    {"MapPreviews", "Environment.MapList", Map},
};

void Photograph(const Kind& kind, const std::set<std::string>& wanted) {
  const LaunchOptions options{.width = kItemPixels, .height = kItemPixels, .seed = 1};
  std::vector<std::string> IDs;
  {
    // Lives only for reading the list, in a block of its own, so that it is gone before the first
    // item's game starts.
    const BareGame game(options);
    IDs = ItemListReader(std::string("Configs/") + kind.catalogue, "", "", "").GetIDList();
  }
  for (const std::string& ID : IDs) {
    if (!wanted.empty() && !wanted.contains(ID)) continue;
    // A new game for each item, because taking a picture leaves renderers off, sprites swapped or
    // the screen resized.
    BareGame game(options);
    const auto picture = kind.photograph(*game.application, ID);
    if (!picture) continue;
    const std::filesystem::path file = Resources::DefaultFolder() / "UI" / kind.folder / (ID + ".png");
    std::filesystem::create_directories(file.parent_path());
    WritePng(*picture, file);
    fmt::print("UI/{}/{}\n", kind.folder, ID);
  }
}

}  // namespace
}  // namespace kerflop

int main(int argc, char** argv) try {
  // No arguments make an empty set, which stands for all items. Each ID is looked for in every
  // catalogue, so one that is in two of them gets two pictures.
  for (const auto& kind : kerflop::kKinds) kerflop::Photograph(kind, {argv + 1, argv + argc});
} catch (const std::exception& error) {
  kerflop::Log::Error("{}", error.what());
  return 1;
}
