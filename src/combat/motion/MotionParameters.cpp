/*
 * Registers the fields of both settings types by name.
 */
#include "combat/motion/MotionParameters.h"

namespace combat {

void MotionParameters::Describe(engine::Type<MotionParameters>& type) {
    type.Namespace("Navigation.Runtime.Configuration");
    type.Field("MovementSpeed", &MotionParameters::MovementSpeed);
    type.Field("RotationSpeed", &MotionParameters::RotationSpeed);
}

void ExtendedMotionParameters::Describe(engine::Type<ExtendedMotionParameters>& type) {
    type.Namespace("Navigation.Runtime.Configuration");
    // Names the base type, which describes the two speeds itself, so only the added field is
    // listed here.
    type.Extends<MotionParameters>();
    type.Field("_followAxis", &ExtendedMotionParameters::_followAxis);
}

}  // namespace combat
