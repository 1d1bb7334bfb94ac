/*
 * Caches materials in launch-wide state.
 */
#include "game/environment/terrain/physics_mat_2d_generator.h"

#include "platform/core/launch.h"

namespace kerflop {

SharedPhysicsMaterial PhysicsMat2DGenerator::GetPhysicsMaterial(float friction, float bounciness) {
  // Indexing adds an empty entry for a new pair. This is a reference to it, so the assignment
  // below also stores the material.
  SharedPhysicsMaterial& material = Launch::State<PhysicsMat2DGenerator>().dictionary[{friction, bounciness}];
  if (!material) material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{friction, bounciness});
  return material;
}

}  // namespace kerflop
