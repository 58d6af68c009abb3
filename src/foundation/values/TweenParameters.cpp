/*
 * Describes the fields of both tween settings types, with the extended one building on the plain
 * one. Their described namespace is separate from the C++ one.
 */
#include "foundation/values/TweenParameters.h"

namespace foundation {

void TweenParameters::Describe(engine::Type<TweenParameters>& type) {
    type.Namespace("Extensions.Structs");
    type.Field("Duration", &TweenParameters::Duration);
}

void ExtendedTweenParameters::Describe(engine::Type<ExtendedTweenParameters>& type) {
    type.Namespace("Extensions.Structs");
    type.Extends<TweenParameters>();
    type.Field("Update", &ExtendedTweenParameters::Update);
    type.Field("Ease", &ExtendedTweenParameters::Ease);
}

}  // namespace foundation
