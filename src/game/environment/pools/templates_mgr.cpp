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

TemplatesMgr::TemplatesMgr() {
  for (const auto& [name, path] : TemplateConfig::TemplatePath) dictTemplates.emplace(name, path);
}

Ref<Node> TemplatesMgr::GetTemplate(TemplateName name) {
  return Launch::State<TemplatesMgr>().dictTemplates.at(name).ObjectTemplate();
}

}  // namespace kerflop::inline BrimoFramework
