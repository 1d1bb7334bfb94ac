#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/ubehavior.h"
#include "framework/pooling/object_pooler.h"
#include "platform/physics/contact.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// Keeps a stock of dirt sprites below its node. It never shows any.
class DirtGenerator : public UBehavior<DirtGenerator> {
 public:
  void GenerateDirt(Vec3 /*position*/) {}
  void GeenrateDirt(std::span<const Contact> /*contacts*/) {}
  void DisableAll() { ObjectPooler::DisableAll(keys); }

  void Describe(Fields& fields) override { fields.Add("templates", templates); }

 private:
  static constexpr int kCopiesOfEach = 100;

  void onStart() override { keys = ObjectPooler::PoolUnderCustomTransform(templates, GetNode(), kCopiesOfEach); }

  std::vector<Ref<Node>> templates;
  std::vector<std::string> keys;
};

}  // namespace kerflop
