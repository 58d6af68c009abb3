/*
 * Registers the stored numbers of a weapon and builds its range box from them.
 */
#include "kit/spells/StatBase.h"

namespace kit {

namespace {

// Fixed here, not stored with the stats: `_cubicDistance` has just two numbers, and both are used
// for the ground plane.
constexpr float kRangeHeight = 100.0f;

}  // namespace

void StatBase::Describe(engine::Type<StatBase>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("_damage", &StatBase::_damage);
    type.Field("_ragdollVelocity", &StatBase::_ragdollVelocity);
    type.Field("_scaleMultiplay", &StatBase::_scaleMultiplay);
    type.Field("_shotDelayInMiliSecond", &StatBase::_shotDelayInMiliSecond);
    type.Field("_shotSpeed", &StatBase::_shotSpeed);
    type.Field("_distance", &StatBase::_distance);
    type.Field("_cubicDistance", &StatBase::_cubicDistance);
    type.Field("_bulletCount", &StatBase::_bulletCount);
    type.Field("_cameraShakePowerMinMax", &StatBase::_cameraShakePowerMinMax);
    type.Field("_cameraShakeDuration", &StatBase::_cameraShakeDuration);
    type.Field("_cubicDistanceOffset", &StatBase::_cubicDistanceOffset);
}

// The second number of `_cubicDistance` goes to the world's z, not to its y. A stored {4, 6} gives
// the extents {4, 100, 6} around `center`.
engine::Bounds StatBase::RangeAround(engine::Vec3 center) const {
    return engine::Bounds::Around(center, {_cubicDistance.x, kRangeHeight, _cubicDistance.y});
}

}  // namespace kit
