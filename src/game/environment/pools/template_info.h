#pragma once

#include <string>

#include "platform/scene/templates.h"

namespace kerflop {

/// A template that is loaded when it is first asked for.
class TemplateInfo {
 public:
  explicit TemplateInfo(std::string_view resoucePath) : resoucePath(resoucePath) {}

  /// Empty when the resource is missing.
  Ref<Node> ObjectTemplate() {
    if (!_template) _template = Templates::Load(resoucePath);
    return _template;
  }

 private:
  std::string resoucePath;
  Ref<Node> _template;
};

}  // namespace kerflop
