/*
 * Builds trees of `Value` from YAML and JSON text. Each parse function lets the library read the
 * text, then a converter walks the result depth first and copies it, so the values do not depend
 * on the library's document. All values of one document share a single string with the file name.
 * Errors of the libraries are turned into `ContentError`, while those that the converters throw
 * pass through the handlers unchanged.
 */
#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/resources/value.h"

namespace kerflop {
namespace {

// Far beyond any real document. It also stops a YAML alias that contains itself.
constexpr int kDeepestNesting = 100;

// A hundred times the largest document that there is. Aliases are copied where they are used, so a few of them that
// nest can stand for billions of values in a short file.
constexpr int kMostYamlValues = 100'000;

}  // namespace

struct YamlConverter {
  Value Convert(const YAML::Node& node, int line, int depth) {
    Value value;
    value.file = file;
    value.line = line;
    // File and line are filled in before this check so that the error can name the place. The
    // document itself has depth 0, so depth 100 is still accepted and 101 is not.
    if (depth > kDeepestNesting) value.Fail("nested too deeply");
    // The count runs over the whole document, not per branch, and the check comes before any child
    // is converted, so the work stops at the limit.
    if (++values > kMostYamlValues) {
      value.Fail(fmt::format("the document stands for more than {} values, which aliases must have multiplied",
                             kMostYamlValues));
    }
    if (node.IsScalar()) {
      value.kind = Value::Kind::Scalar;
      value.text = node.Scalar();
    } else if (node.IsSequence()) {
      value.kind = Value::Kind::List;
      for (const auto& item : node) value.items.push_back(Convert(item, LineOf(item), depth + 1));
    } else if (node.IsMap()) {
      value.kind = Value::Kind::Map;
      ConvertEntries(node, value, depth);
    }
    return value;
  }

  // Fills `map` with its entries and merges in those below the key "<<". Entries written in the
  // map itself win over merged ones, wherever "<<" stands: `{a: 1, <<: {a: 9, b: 2}}` becomes b =
  // 2, a = 1.
  void ConvertEntries(const YAML::Node& node, Value& map, int depth) {
    Value defaults;
    for (const auto& pair : node) {
      Value entry = Convert(pair.second, LineOf(pair.first), depth + 1);
      entry.key = pair.first.Scalar();
      // `entry` carries the line of its key, so the message points at the second of the two.
      if (map.Find(entry.key)) entry.Fail("given twice");
      if (entry.key == "<<") {
        defaults = std::move(entry);
      } else {
        map.items.push_back(std::move(entry));
      }
    }
    // Merged entries go in front of the map's own and keep their order. An insertion can move the
    // storage, so `position` is taken anew from the result each time, one past the new entry.
    auto position = map.items.begin();
    // Without a "<<" entry `defaults` is null, which `AsMap` treats as empty. A "<<" that holds a
    // list or a scalar fails here.
    for (const Value& entry : defaults.AsMap()) {
      if (!map.Find(entry.key)) position = map.items.insert(position, entry) + 1;
    }
  }

  // yaml-cpp counts lines from 0, messages from 1.
  static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

  std::shared_ptr<const std::string> file;
  int values = 0;
};

struct JsonConverter {
  // The parsed JSON keeps no positions, so `line` stays 0 and a later complaint about a value
  // names only the file and the key.
  Value Convert(const nlohmann::ordered_json& json, int depth) const {
    Value value;
    value.file = file;
    if (depth > kDeepestNesting) value.Fail("nested too deeply");
    if (json.is_structured()) {
      value.kind = json.is_object() ? Value::Kind::Map : Value::Kind::List;
      for (const auto& item : json.items()) {
        value.items.push_back(Convert(item.value(), depth + 1));
        if (json.is_object()) value.items.back().key = item.key();
      }
    } else if (!json.is_null()) {
      value.kind = Value::Kind::Scalar;
      // Numbers and booleans are stored in their JSON spelling, so `true` becomes the text "true"
      // that `AsBool` expects. The number 5 and the string "5" give the same scalar.
      value.text = json.is_string() ? json.get<std::string>() : json.dump();
    }
    return value;
  }

  std::shared_ptr<const std::string> file;
};

Value Value::ParseYaml(const std::string& text, std::string file) {
  YamlConverter converter{std::make_shared<const std::string>(std::move(file))};
  try {
    return converter.Convert(YAML::Load(text), 1, 0);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1 in yaml-cpp, which becomes 0, and the message then
    // names the file alone.
    throw ContentError(*converter.file, error.mark.line + 1, error.msg);
  }
}

Value Value::ParseJson(const std::string& text, std::string file) {
  const JsonConverter converter{std::make_shared<const std::string>(std::move(file))};
  try {
    return converter.Convert(nlohmann::ordered_json::parse(text), 0);
  } catch (const nlohmann::json::parse_error& error) {
    // The line is one more than the number of line breaks up to the error. `substr` stops at the
    // end of the text if `byte` lies beyond it.
    const auto line = std::ranges::count(std::string_view(text).substr(0, error.byte), '\n') + 1;
    throw ContentError(*converter.file, static_cast<int>(line), "not valid JSON");
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(*converter.file, 0, error.what());
  }
}

}  // namespace kerflop
