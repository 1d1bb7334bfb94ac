#pragma once

#include <map>

#include "game/environment/pools/template_info.h"

namespace kerflop::inline BrimoFramework {

enum class TemplateName { MeteorExplosion };

/// The templates that go through the `SimplePool`, by name.
class TemplatesMgr {
 public:
  using TemplateInfo = kerflop::TemplateInfo;

  /// Empty when the resource is missing.
  static Ref<Node> GetTemplate(TemplateName name);

 private:
  std::map<TemplateName, TemplateInfo> dictTemplates;
  bool isIntitial = false;  ///< The table is filled at the first request.
};

}  // namespace kerflop::inline BrimoFramework
