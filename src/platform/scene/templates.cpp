/*
 * Loads templates by path through an asset cache and builds them with the component classes
 * registered in this launch. Building one may call `Load` again for its base, so the paths in
 * progress form a stack.
 */
#include "platform/scene/templates.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/resources/resources.h"
#include "platform/scene/template_builder.h"

namespace kerflop {
namespace {

struct TemplateLibrary {
  ComponentTypes types;
  std::vector<std::string> loading;  ///< The chain of files that wait for each other.
};

Asset<Node> ReadTemplate(std::string_view path) {
  const auto document = Resources::LoadYaml(path);
  if (!document) return nullptr;
  // "ui/Shop" gives "Shop". Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  return TemplateBuilder::Build(*document, name, Launch::State<TemplateLibrary>().types);
}

}  // namespace

Ref<Node> Templates::Load(std::string_view path) {
  auto& loading = Launch::State<TemplateLibrary>().loading;
  // Checked before the cache is asked, so a cycle ends here instead of recursing.
  if (std::ranges::find(loading, path) != loading.end()) {
    Faults::Report(fmt::format("{}.yaml: includes itself: {} -> {}", path, fmt::join(loading, " -> "), path));
    return {};
  }
  loading.emplace_back(path);
  const Asset<Node> loaded = AssetCache<Node>::Get(path, ReadTemplate);
  loading.pop_back();
  return loaded.get();
}

void Templates::Register(std::string name, const ComponentType& type) {
  Launch::State<TemplateLibrary>().types[std::move(name)] = &type;
}

}  // namespace kerflop
