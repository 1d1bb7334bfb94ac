/*
 * Finds a template by name in a table kept in launch-wide state.
 */
#include "game/environment/pools/templates_mgr.h"

#include <string_view>
#include <utility>

#include "platform/core/launch.h"

namespace kerflop::inline BrimoFramework {
namespace {

struct TemplateConfig {
  static constexpr std::pair<TemplateName, std::string_view> TemplatePath[] = {
      {TemplateName::MeteorExplosion, "Effects/MeteorExplosion"},
  };
};

}  // namespace

Ref<Node> TemplatesMgr::GetTemplate(TemplateName name) {
  auto& manager = Launch::State<TemplatesMgr>();
  // `exchange` raises the flag and yields its old value, so the table is filled once. A name
  // without a path in it makes `at` throw.
  if (!std::exchange(manager.isIntitial, true)) {
    for (const auto& [entry, path] : TemplateConfig::TemplatePath) manager.dictTemplates.emplace(entry, path);
  }
  return manager.dictTemplates.at(name).ObjectTemplate();
}

}  // namespace kerflop::inline BrimoFramework
