/*
 * Reads and draws from number ranges, and lists the fields of a particle style. Draws use the
 * cosmetic random source, as does the rest of the spawning.
 */
#include "platform/render/effects/particle_style.h"

#include "platform/core/random.h"

namespace kerflop {

float FloatRange::Draw() const { return Random::Cosmetic().Range(min, max); }

void ReadValue(const Value& value, FloatRange& field) {
  Vec2 ends;
  ReadValue(value, ends);
  // Equal ends are allowed and make a constant.
  if (ends.x > ends.y) value.Fail("a range is written lowest first");
  field = {ends.x, ends.y};
}

// ParticleEffect passes its own Fields here, so these names stand beside the effect's and must not
// clash with them.
void ParticleStyle::Describe(Fields& fields) {
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("direction", direction);
  fields.Add("spread", spread);
  fields.Add("radius", radius);
  fields.Add("box", box);
  fields.Add("space", space);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("sprites", sprites);
  fields.Add("colors", colors);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("colorOverLife", colorOverLife);
  fields.Add("align", align);
  fields.Add("stretch", stretch);
  fields.Add("flutter", flutter);
  fields.Add("outline", outline);
  fields.Add("outlineColor", outlineColor);
}

}  // namespace kerflop
