/*
 * Reads the layer settings into a table of names and masks, both indexed by layer, and answers the
 * lookups of `Layers` from it. The table is filled in two passes, first the names and then which
 * layers meet.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/resources/resources.h"

namespace kerflop {
namespace {

struct LayerTable {
  LayerTable() {
    Guarded(nullptr, [this] {
      if (const auto document = Resources::LoadYaml("Settings/layers")) Read(*document);
    });
  }

  void Read(const Value& document) {
    for (const Value& layer : document.AsMap()) {
      const Value* index = layer.Find("index");
      if (!index || index->AsInt() < 0 || index->AsInt() >= Layers::kCount) layer.Fail("needs an index from 0 to 15");
      names[index->AsInt()] = layer.Key();
    }
    // This needs a pass of its own because a layer may meet one that is written further down,
    // whose name must be known by now.
    for (const Value& layer : document.AsMap()) {
      const Value* meets = layer.Find("meets");
      if (!meets) continue;
      // The first pass has made sure that the index is there and in range.
      const int own = layer.Find("index")->AsInt();
      for (const Value& name : meets->AsList()) {
        const auto other = Find(name.AsText());
        if (!other) name.Fail("unknown layer '" + name.AsText() + "'");
        // Meeting is mutual, so it is enough for one side to list it. If layer 2 meets layer 5,
        // mask 2 gains bit 5 and mask 5 gains bit 2.
        metBy[own] = metBy[own] | LayerMask::Of(*other);
        metBy[*other] = metBy[*other] | LayerMask::Of(own);
      }
    }
  }

  std::optional<int> Find(std::string_view name) const {
    const auto* const found = std::ranges::find(names, name);
    // Layers without an entry keep an empty name, so an empty text would otherwise match the first
    // of them.
    if (name.empty() || found == names.end()) return {};
    return static_cast<int>(found - names.begin());
  }

  std::array<std::string, Layers::kCount> names;
  std::array<LayerMask, Layers::kCount> metBy;
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) { return Launch::State<LayerTable>().Find(name); }

// `at` throws for a layer outside the table.
LayerMask Layers::MetBy(int layer) { return Launch::State<LayerTable>().metBy.at(layer); }

}  // namespace kerflop
