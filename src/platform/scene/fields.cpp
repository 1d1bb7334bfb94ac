/*
 * Sets the described fields of an object from content, or copies them from another object.
 * `Fields` pairs each name with an address and two functions for its type, so `Read` and
 * `CopyFrom` work without knowing the types. The `ReadValue` overloads do the conversion for basic
 * types and report bad input through the value, which knows its place. `CopyMap` redirects
 * references inside a copied tree to the copies.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace kerflop {
namespace {

// A text of seven characters gets an opaque alpha: "#ff8000" becomes "#ff8000ff", and the shifts
// then give 255, 128, 0 and 255.
Color ReadHexColor(const Value& value) {
  constexpr std::size_t kOpaqueLength = std::string_view("#rrggbb").size();
  std::string text = value.AsText();
  if (text.size() == kOpaqueLength) text += "ff";
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length is tested first, so `text[0]` and `text[1]` exist. Eight hex digits just fill 32
  // bits, so the number cannot overflow, and a character that is no hex digit stops the parse
  // before `end`.
  if (text.size() != kOpaqueLength + 2 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    value.Fail(R"(expected a colour such as "#rrggbb" or "#rrggbbaa")");
  }
  const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return ToColor({channel(24), channel(16), channel(8), channel(0)});
}

}  // namespace

// `Translate` searches by halves, which needs the pairs in order of the original's address.
CopyMap::CopyMap(Pairs unsorted) : pairs(std::move(unsorted)) { std::ranges::sort(pairs); }

Object* CopyMap::Translate(Object* original) const {
  const auto found = std::ranges::lower_bound(pairs, original, {}, &Pairs::value_type::first);
  // `lower_bound` gives the first pair that is not less, which may belong to another object, hence
  // the comparison.
  return found != pairs.end() && found->first == original ? found->second : original;
}

void Fields::Read(const Value& map, const ReadContext& context) const {
  // Fields are set in the order of the content, not that of `Describe`. If one fails, those before
  // it have already been changed.
  for (const Value& value : map.AsMap()) {
    const auto entry = std::ranges::find(entries, value.Key(), &Entry::name);
    if (entry != entries.end()) {
      entry->read(value, entry->address, context);
    } else if (!context.allowUnknownFields) {
      std::string known;
      for (const Entry& field : entries) known += fmt::format(" {}", field.name);
      value.Fail(fmt::format("unknown field (known:{})", known));
    }
  }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& map) const {
  // Fields are matched by position, not by name, so both objects must list the same fields in the
  // same order. A shorter list in `original` makes `at` throw.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].copy(original.entries.at(i).address, entries[i].address, map);
  }
}

void ReadValue(const Value& value, bool& field) { field = value.AsBool(); }
void ReadValue(const Value& value, int& field) { field = value.AsInt(); }
void ReadValue(const Value& value, float& field) { field = value.AsFloat(); }
void ReadValue(const Value& value, std::string& field) { field = value.IsNull() ? "" : value.AsText(); }

void ReadValue(const Value& value, Vec2& field) {
  if (value.IsScalar()) {
    field = Vec2(value.AsFloat());
    return;
  }
  const auto items = value.AsList();
  if (items.size() != 2) value.Fail("expected [x, y]");
  field = {items[0].AsFloat(), items[1].AsFloat()};
}

void ReadValue(const Value& value, Vec3& field) {
  const auto items = value.AsList();
  if (items.size() != 2 && items.size() != 3) value.Fail("expected [x, y] or [x, y, z]");
  // With two numbers z becomes 0; it does not keep its former value.
  field = {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

void ReadValue(const Value& value, Color& field) {
  // Anything but a list is tried as hex text, so null and maps fail in `AsText`.
  if (!value.IsList()) {
    field = ReadHexColor(value);
    return;
  }
  const auto items = value.AsList();
  if (items.size() != 4) value.Fail("expected [r, g, b, a]");
  field = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

void ReadValue(const Value& value, LayerMask& field) {
  // The list replaces the mask and does not add to it. Null counts as an empty list and leaves no
  // layers.
  field = {};
  for (const Value& name : value.AsList()) field = field | LayerMask::Of(ReadLayer(name));
}

int ReadLayer(const Value& name) {
  const auto layer = Layers::Find(name.AsText());
  if (!layer) name.Fail("unknown layer '" + name.AsText() + "'");
  return *layer;
}

// Gives the position of the text in `names`, which enumerations are cast from: "Fill" among "Fit"
// and "Fill" gives 1. The names must therefore stand in the order of the enumerators, and upper
// and lower case matter.
int ReadChoice(const Value& value, std::span<const char* const> names) {
  const auto found = std::find(names.begin(), names.end(), value.AsText());
  if (found == names.end()) value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

}  // namespace kerflop
