#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kerflop {

/// Something wrong in a content file. The message begins with the file and, where known, the line.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view problem);
};

/// A piece of a YAML or JSON document that remembers where it came from. Asking it for what it is not throws a
/// `ContentError` that names the place.
class Value {
 public:
  static Value ParseYaml(const std::string& text, std::string file);
  static Value ParseJson(const std::string& text, std::string file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// Its name in the map that holds it.
  const std::string& Key() const { return key; }

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;  ///< Always finite.

  /// The items of a list and the entries of a map, in the order written. Null counts as empty.
  std::span<const Value> AsList() const;
  std::span<const Value> AsMap() const;

  /// The entry of a map, or null.
  const Value* Find(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend struct YamlConverter;
  friend struct JsonConverter;

  enum class Kind { Null, Scalar, List, Map };

  [[noreturn]] void FailExpecting(std::string_view what) const;

  Kind kind = Kind::Null;
  std::string key;
  std::string text;
  std::vector<Value> items;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace kerflop
