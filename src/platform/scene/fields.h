#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/resources/resources.h"
#include "platform/resources/value.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace kerflop {

/// What reading a field needs besides its value.
struct ReadContext {
  /// The node that a reference names. Absent outside templates.
  std::function<Node&(const Value& reference)> findNode;
  bool allowUnknownFields = false;
};

/// Which object of a copied tree stands for which of the original.
class CopyMap {
 public:
  using Pairs = std::vector<std::pair<const Object*, Object*>>;

  explicit CopyMap(Pairs pairs);

  /// The copy; for an object outside the copied tree, that object.
  Object* Translate(Object* original) const;

 private:
  Pairs pairs;
};

/// How a field of type `T` is written in content: `Read(value, field, context)`, and `Copy(from, to, map)` where
/// assignment will not do.
template <class T>
struct Codec;

template <class T>
void CopyField(const T& from, T& to, const CopyMap& map) {
  if constexpr (requires { Codec<T>::Copy(from, to, map); }) {
    Codec<T>::Copy(from, to, map);
  } else {
    to = from;
  }
}

/// The named fields of one object, as its `Describe` lists them: `fields.Add("speed", speed)`.
class Fields {
 public:
  template <class T>
  void Add(std::string_view name, T& field) {
    entries.push_back({name, &field, &ReadAs<T>, &CopyAs<T>});
  }

  template <class T>
  static Fields Of(T& object) {
    Fields fields;
    object.Describe(fields);
    return fields;
  }

  /// Sets the fields that `map` names and leaves the others.
  void Read(const Value& map, const ReadContext& context) const;

  /// `original` lists the same fields of another object.
  void CopyFrom(const Fields& original, const CopyMap& map) const;

 private:
  struct Entry {
    std::string_view name;
    void* address;
    void (*read)(const Value&, void*, const ReadContext&);
    void (*copy)(const void*, void*, const CopyMap&);
  };

  template <class T>
  static void ReadAs(const Value& value, void* field, const ReadContext& context) {
    Codec<T>::Read(value, *static_cast<T*>(field), context);
  }

  template <class T>
  static void CopyAs(const void* from, void* to, const CopyMap& map) {
    CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), map);
  }

  std::vector<Entry> entries;
};

/// Maps a JSON text onto a struct that has a `Describe`. Unknown names are ignored; anything else that is wrong throws
/// a `ContentError` naming `file`.
template <class T>
T FromJson(const std::string& text, std::string file) {
  T result{};
  Codec<T>::Read(Value::ParseJson(text, std::move(file)), result, {.allowUnknownFields = true});
  return result;
}

void ReadValue(const Value& value, bool& field);
void ReadValue(const Value& value, int& field);
void ReadValue(const Value& value, float& field);
void ReadValue(const Value& value, std::string& field);  ///< Null is the empty text.
void ReadValue(const Value& value, Vec2& field);         ///< `[x, y]`, or one number for both.
void ReadValue(const Value& value, Vec3& field);         ///< `[x, y]` or `[x, y, z]`.
void ReadValue(const Value& value, Color& field);        ///< `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
void ReadValue(const Value& value, LayerMask& field);    ///< A list of layer names.
void ReadValue(const Value& value,
               Curve& field);  ///< An ease by name (`OutCubic`), or keys as `ReadKeyframes` takes them.

/// Any type for which there is a `ReadValue`.
template <class T>
requires requires(const Value& value, T& field) { ReadValue(value, field); }
struct Codec<T> {
  static void Read(const Value& value, T& field, const ReadContext&) { ReadValue(value, field); }
};

/// A struct with a `Describe` of its own, written as a map.
template <class T>
requires requires(T& object, Fields& fields) { object.Describe(fields); }
struct Codec<T> {
  static void Read(const Value& value, T& field, const ReadContext& context) { Fields::Of(field).Read(value, context); }
  static void Copy(const T& from, T& to, const CopyMap& map) {
    Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), map);  // Describe only takes addresses.
  }
};

int ReadLayer(const Value& name);
int ReadChoice(const Value& value, std::span<const char* const> names);

/// An enumeration that counts from 0, by name. Beside it (or as a friend of its class) stands
/// `constexpr auto EnumNames(Mode) { return std::array{"Fit", "Fill"}; }`.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Value& value, T& field, const ReadContext&) {
    field = static_cast<T>(ReadChoice(value, EnumNames(T{})));
  }
};

/// A list. A template that extends another replaces it whole.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& field, const ReadContext& context) {
    const auto items = value.AsList();
    field = std::vector<T>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) Codec<T>::Read(items[i], field[i], context);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], map);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field, const ReadContext& context) {
    if (value.IsNull()) return field.reset();
    Codec<T>::Read(value, field ? *field : field.emplace(), context);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& map) {
    if (!from) return to.reset();
    CopyField(*from, to.emplace(), map);
  }
};

/// A resource, by its path; it must exist. Copies share it.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& field, const ReadContext&) {
    field = value.IsNull() ? nullptr : T::Load(value.AsText());
    if (!field && !value.IsNull()) value.Fail("cannot load '" + value.AsText() + "'");
  }
};

/// A node, or a component on it: a path as for `Node::Find`, tried from the referring node and then from each one above
/// it, so the nearest match wins. `{template: Path}` names a template instead.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& field, const ReadContext& context) {
    field = nullptr;
    if (value.IsNull()) return;
    if (!context.findNode) value.Fail("only a template can refer to a node");
    Node& node = context.findNode(value);
    if constexpr (std::is_same_v<T, Node>) {
      field = node;
    } else {
      field = node.Get<T>();
      if (!field) value.Fail("'" + node.name + "' has no " + TypeName(typeid(T)));
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
    to = static_cast<T*>(map.Translate(from.Get()));
  }
};

}  // namespace kerflop
