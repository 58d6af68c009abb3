/*
 * Measures a quest's progress by comparing the variable's record from the start with the one now.
 * Value gives the amount done, which the base class divides by the target.
 */
#include "meta/quests/CompleteTypes.h"

#include "foundation/serialization/Attributes.h"

namespace meta {

void GetScore::Describe(engine::Type<GetScore>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Annotate(foundation::CustomPolymorphicName{"Earn Score"});
    type.Field("IsPositiveOrNegative", &GetScore::IsPositiveOrNegative);
    type.Field("_targetScore", &GetScore::_targetScore);
}

float GetScore::Value(const VariableData& start, const VariableData& current) const {
    // An Added sum of 30 at the start and 45 now makes 15, or 0.75 of a target of 20.
    const TrackingType sum = IsPositiveOrNegative ? TrackingType::Added : TrackingType::Reduced;
    return current.GetValue(sum) - start.GetValue(sum);
}

void MaxScore::Describe(engine::Type<MaxScore>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Annotate(foundation::CustomPolymorphicName{"Max Score"});
    type.Field("_targetScore", &MaxScore::_targetScore);
    type.Field("_isAttachedToStartScore", &MaxScore::_isAttachedToStartScore);
}

float MaxScore::StartValue(const VariableData& start, const VariableData& /*current*/) const {
    // With a best of 50 at the start and a target of 20, an attached quest needs 70. An unattached
    // one counts from 0 and is done at once.
    return _isAttachedToStartScore ? start.MaxValue() : 0.0f;
}

float MaxScore::Value(const VariableData& start, const VariableData& current) const {
    return current.MaxValue() - StartValue(start, current);
}

}  // namespace meta
