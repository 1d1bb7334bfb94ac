/*
 * Turns one SVG document into sprites, each with a layout and the text of its own shapes. The
 * constructor parses the file and checks its root and gradients, so `Sprites` can then walk the
 * root's children. Each child with a `data-rect` becomes a sprite; if there are none, the whole
 * picture does. `MakeSprite` reads the layout and has `ShapesOf` cut out a document for that
 * sprite alone. Faults found on the way are thrown as a `ContentError` with their line.
 */
#include "platform/render/svg_reader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <sstream>

#include "platform/render/vector_art.h"

namespace kerflop {
namespace {

// In units of the SVG, each of which counts as one pixel of the sprite.
constexpr float kLongestSide = 8192;

// `empty` means that the attribute is absent. One with an empty value still marks a sprite, and
// then fails in `Box`.
bool IsSpriteGroup(pugi::xml_node node) { return !node.attribute("data-rect").empty(); }

bool IsDefinition(pugi::xml_node node) {
  const std::string_view name = node.name();
  return name == "defs" || name == "style" || name.ends_with("Gradient");
}

/// The rasteriser reads past the end of such a gradient.
bool HasOneStop(pugi::xml_node node) { return node.child("stop") && !node.child("stop").next_sibling("stop"); }

/// Splits one SVG document into sprites.
class SvgReader {
 public:
  explicit SvgReader(const ResourceFile& file) : file(file), text(file.Read()) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(file.name, LineAt(result.offset), result.description());
    root = document.document_element();
    if (std::string_view(root.name()) != "svg") Fail(root, "the root element is not 'svg'");
    if (const pugi::xml_node gradient = root.find_node(HasOneStop)) Fail(gradient, "a gradient needs two stops");
  }

  std::vector<Asset<Sprite>> Sprites() const {
    std::vector<Asset<Sprite>> sprites;
    // Only direct children of the root are looked at, so a `data-rect` deeper down makes no
    // sprite.
    for (const pugi::xml_node group : root.children()) {
      if (!IsSpriteGroup(group)) continue;
      const std::string name = group.attribute("id").value();
      if (name.empty()) Fail(group, "a sprite of a sheet needs an 'id'");
      // `Sprite::Load` finds a sprite by this name and would never reach the second of two.
      if (std::ranges::count(sprites, name, &Sprite::Name) > 0) Fail(group, "there is already a '" + name + "'");
      sprites.push_back(MakeSprite(group, name, Box(group, "data-rect")));
    }
    if (sprites.empty()) sprites.push_back(MakeSprite(root, file.location.stem().string(), WholePicture()));
    return sprites;
  }

 private:
  Asset<Sprite> MakeSprite(pugi::xml_node node, std::string name, const Rect& box) const {
    const Vec2 size = box.Size();
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLongestSide) {
      Fail(node, fmt::format("the width and height must be above 0 and at most {}", kLongestSide));
    }
    Sprite::Layout layout{.name = std::move(name), .pixelSize = size, .pivotInPixels = size / 2.0f};
    if (const auto pivot = Numbers(node, "data-pivot", {2}); !pivot.empty()) {
      // SVG measures y downwards and the layout upwards from the bottom. In a box from (10, 20) to
      // (110, 70), a pivot of (60, 70) becomes (50, 0), the middle of the bottom edge.
      layout.pivotInPixels = {pivot[0] - box.min.x, box.max.y - pivot[1]};
    }
    // The root comes first, so that a sprite's own density replaces the one for the whole sheet.
    for (const pugi::xml_node source : {root, node}) {
      if (const auto density = Numbers(source, "data-pixels-per-unit", {1}); !density.empty()) {
        if (density[0] <= 0) Fail(source, "'data-pixels-per-unit' must be above 0");
        layout.pixelsPerUnit = density[0];
      }
    }
    if (auto widths = Numbers(node, "data-border", {1, 4}); !widths.empty()) {
      // A single width serves all four sides; four are taken as left, bottom, right and top.
      widths.resize(4, widths.front());
      layout.border = {widths[0], widths[1], widths[2], widths[3]};
      // Borders may meet exactly, which leaves a middle of no size.
      if (std::ranges::min(widths) < 0 || widths[0] + widths[2] > size.x || widths[1] + widths[3] > size.y) {
        Fail(node, "'data-border' does not fit in the picture");
      }
    }
    return std::make_shared<Sprite>(std::move(layout), std::make_shared<VectorArt>(file.name, ShapesOf(node), box));
  }

  /// A group holding what `sprite` draws and what it may refer to, with the style that it inherits from the root.
  std::string ShapesOf(pugi::xml_node sprite) const {
    pugi::xml_document part;
    pugi::xml_node group = part.append_child("g");
    // Copied on to the group because the root itself, from which the shapes inherit, is not part
    // of the text.
    for (const pugi::xml_attribute attribute : root.attributes()) group.append_copy(attribute);
    for (const pugi::xml_node child : root.children()) {
      // For the whole picture everything is kept. For a sprite of a sheet, its neighbours and
      // loose shapes are left out, but definitions stay, as it may refer to them.
      if (sprite == root || child == sprite || IsDefinition(child)) group.append_copy(child);
    }
    std::ostringstream stream;
    group.print(stream, "", pugi::format_raw);
    return stream.str();
  }

  Rect WholePicture() const {
    if (root.attribute("viewBox")) return Box(root, "viewBox");
    // A missing width or height reads as 0, which `MakeSprite` then refuses.
    return {{0, 0}, {root.attribute("width").as_float(), root.attribute("height").as_float()}};
  }

  Rect Box(pugi::xml_node node, const char* attribute) const {
    // The attribute must be present, since `Numbers` returns an empty list for an absent one. "10
    // 20 100 50" gives a box from (10, 20) to (110, 70).
    const std::vector<float> n = Numbers(node, attribute, {4});
    return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
  }

  /// None when the attribute is absent, else as many as one of `counts`.
  std::vector<float> Numbers(pugi::xml_node node, const char* attribute, std::initializer_list<int> counts) const {
    if (!node.attribute(attribute)) return {};
    constexpr std::string_view kSeparators = " ,";
    const std::string_view list = node.attribute(attribute).value();
    std::vector<float> numbers;
    for (std::size_t at = list.find_first_not_of(kSeparators); at != std::string_view::npos;) {
      // Reads one number into a new last element and tells where it stopped. "8px" gives 8, then
      // fails at the 'p' on the next round.
      const auto [end, error] = std::from_chars(&list[at], list.data() + list.size(), numbers.emplace_back());
      // `from_chars` accepts infinities and NaN, so those need a check of their own.
      if (error != std::errc() || !IsFinite(numbers.back())) Fail(node, fmt::format("'{}' must be numbers", attribute));
      at = list.find_first_not_of(kSeparators, end - list.data());
    }
    // A present but blank attribute fails here, as no caller allows a count of 0. An empty result
    // therefore means that the attribute is absent.
    if (std::ranges::count(counts, std::ssize(numbers)) == 0) {
      Fail(node, fmt::format("'{}' takes {} numbers", attribute, fmt::join(counts, " or ")));
    }
    return numbers;
  }

  int LineAt(std::ptrdiff_t offset) const {
    // Counts the line breaks before the offset, so that the first line is 1.
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
  }

  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const {
    throw ContentError(file.name, LineAt(node.offset_debug()), problem);
  }

  const ResourceFile& file;
  // Kept after parsing because `LineAt` counts lines in it.
  std::string text;
  pugi::xml_document document;
  pugi::xml_node root;
};

}  // namespace

std::vector<Asset<Sprite>> ReadSvgSprites(const ResourceFile& file) { return SvgReader(file).Sprites(); }

}  // namespace kerflop
