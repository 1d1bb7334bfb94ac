#pragma once

#include <memory>
#include <optional>

namespace kerflop {

class Fields;

/// How a surface grips and bounces. Two that touch have the geometric mean of their frictions and the greater of their
/// bouncinesses.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
};

using SharedPhysicsMaterial = std::shared_ptr<const PhysicsMaterial>;

/// What a collider or a body says about its material. What a collider leaves open, its body decides.
class Surface {
 public:
  const SharedPhysicsMaterial& Material() const { return material; }
  void SetMaterial(SharedPhysicsMaterial value);

  PhysicsMaterial Over(const PhysicsMaterial& fallback) const {
    return {friction.value_or(fallback.friction), bounciness.value_or(fallback.bounciness)};
  }

  void Describe(Fields& fields);

 private:
  SharedPhysicsMaterial material;
  std::optional<float> friction;
  std::optional<float> bounciness;
};

}  // namespace kerflop
