/*
 * Loads sprites from SVG and PNG files, makes them from textures and finds their place in the
 * atlas. `LoadSheet` caches all sprites of a file as one list, from which `Load` picks by the name
 * after '#'. A sprite starts with either a texture or vector art. Art gets a texture only when
 * `GetTexture` asks for one, and that texture is used for drawing only once it has been painted
 * on.
 */
#include "platform/render/sprite.h"

#include <stdexcept>
#include <utility>

#include "platform/render/image_codec.h"
#include "platform/render/svg_reader.h"
#include "platform/render/vector_art.h"

namespace kerflop {
namespace {

using Sheet = std::vector<Asset<Sprite>>;

Vec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }

Asset<Sprite> ReadPngSprite(const ResourceFile& file) {
  // The file is read again whenever its pixels are wanted again, which is seldom: its bytes are not worth keeping.
  auto decode = [file] { return DecodePng(file.Read(), file.name); };
  // The constructor decodes once to learn the size, then drops the pixels.
  const auto texture = std::make_shared<Texture>(std::function<Bitmap()>(std::move(decode)));
  const Vec2 size = SizeOf(*texture);
  return std::make_shared<Sprite>(
      Sprite::Layout{.name = file.location.stem().string(), .pixelSize = size, .pivotInPixels = size / 2.0f}, texture);
}

Asset<Sheet> LoadSheet(std::string_view path) {
  return AssetCache<Sheet>::Get(path, [](std::string_view wanted) -> Asset<Sheet> {
    const auto file = Resources::Find(wanted, {".svg", ".png"});
    if (!file) return nullptr;
    return std::make_shared<Sheet>(file->name.ends_with(".png") ? Sheet{ReadPngSprite(*file)} : ReadSvgSprites(*file));
  });
}

}  // namespace

Sprite::Sprite(Layout layout, Asset<Texture> texture) : layout(std::move(layout)), texture(std::move(texture)) {}

Sprite::Sprite(Layout layout, std::shared_ptr<VectorArt> art) : layout(std::move(layout)), art(std::move(art)) {}

Asset<Sprite> Sprite::Load(std::string_view path) {
  const std::size_t hash = path.find('#');
  // Without a '#', `hash` is `npos` and this takes the whole path.
  const Asset<Sheet> sheet = LoadSheet(path.substr(0, hash));
  if (!sheet) return nullptr;
  // A sheet has at least one sprite: a PNG makes one, and an SVG without sprite groups yields its
  // whole picture.
  if (hash == std::string_view::npos) return sheet->front();
  const auto found = std::ranges::find(*sheet, path.substr(hash + 1), &Sprite::Name);
  return found != sheet->end() ? *found : nullptr;
}

std::vector<Asset<Sprite>> Sprite::LoadAll(std::string_view path) {
  const Asset<Sheet> sheet = LoadSheet(path);
  return sheet ? *sheet : Sheet();
}

Asset<Sprite> Sprite::Create(Asset<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  // Written this way round so that NaN is refused too.
  if (!texture || !(pixelsPerUnit > 0)) throw std::invalid_argument("a sprite needs a texture and pixels per unit");
  const Vec2 size = SizeOf(*texture);
  return std::make_shared<Sprite>(
      Layout{.pixelSize = size, .pivotInPixels = pivot * size, .pixelsPerUnit = pixelsPerUnit}, std::move(texture));
}

Rect Sprite::Bounds() const {
  // 200 by 100 pixels with a central pivot, at 100 pixels a unit, reach from (-1, -0.5) to (1,
  // 0.5).
  return {-PivotInPixels() / PixelsPerUnit(), (PixelSize() - PivotInPixels()) / PixelsPerUnit()};
}

const Asset<Texture>& Sprite::GetTexture() const {
  if (!texture) texture = std::make_shared<Texture>(art->Rasterise(1));
  return texture;
}

Rect Sprite::TextureRect() const { return {{0, 0}, SizeOf(*GetTexture())}; }

AtlasSlot& Sprite::SlotIn(Atlas& atlas, float magnification) const {
  // Once it has been painted on, the shapes no longer tell the whole story.
  const bool fromShapes = art && !(texture && texture->IsPainted());
  return fromShapes ? art->SlotIn(atlas, magnification) : texture->SlotIn(atlas, magnification);
}

}  // namespace kerflop
