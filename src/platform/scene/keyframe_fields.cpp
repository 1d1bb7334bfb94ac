/*
 * Reads a curve from the name of an ease if the text begins with a letter, and from keyframes
 * otherwise.
 */
#include "platform/scene/keyframe_fields.h"

#include <cctype>

namespace kerflop {

void ReadValue(const Value& value, Curve& field) {
  // An empty text yields a null character here, so it goes to the keyframes and fails there as a
  // number.
  const bool named = value.IsScalar() && std::isalpha(static_cast<unsigned char>(value.AsText()[0]));
  field = named ? Curve(static_cast<Ease>(ReadChoice(value, EnumNames(Ease{})))) : Curve(ReadKeyframes<float>(value));
}

}  // namespace kerflop
