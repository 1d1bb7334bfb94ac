/*
 * Copies a material's two numbers when it is set, and clears both for a null one, so that Over
 * takes its fallback's.
 */
#include "platform/physics/physics_material.h"

#include "platform/scene/fields.h"

namespace kerflop {

void Surface::SetMaterial(SharedPhysicsMaterial value) {
  material = std::move(value);
  friction = material ? std::optional(material->friction) : std::nullopt;
  bounciness = material ? std::optional(material->bounciness) : std::nullopt;
}

void Surface::Describe(Fields& fields) {
  fields.Add("friction", friction);
  fields.Add("bounciness", bounciness);
}

}  // namespace kerflop
