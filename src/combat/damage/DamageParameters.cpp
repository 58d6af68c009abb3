/*
 * Publishes the fields of each hit record to the engine's type descriptions, with one Describe per
 * record. Each field is a text name paired with a member pointer, and only this pairing ties the
 * two together. Nothing here reads or changes a record: records are filled through their
 * constructors and found by C++ type with FindParameter, which does not use these names.
 */
#include "combat/damage/DamageParameters.h"

namespace combat {
namespace {

// Shared by all seven records, so a change here moves them together.
constexpr std::string_view kNamespace = "Core.Damageables.Effects";

}  // namespace

void RepulsionParameter::Describe(engine::Type<RepulsionParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Direction", &RepulsionParameter::Direction);
    type.Field("Power", &RepulsionParameter::Power);
    type.Field("DamageablePart", &RepulsionParameter::DamageablePart);
    type.Field("FallInRagdoll", &RepulsionParameter::FallInRagdoll);
}

void HitParameter::Describe(engine::Type<HitParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Position", &HitParameter::Position);
}

void ContinuousDamageParameter::Describe(engine::Type<ContinuousDamageParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Damage", &ContinuousDamageParameter::Damage);
    type.Field("Frequency", &ContinuousDamageParameter::Frequency);
    type.Field("Duration", &ContinuousDamageParameter::Duration);
    // Type and DisableType both start as Earth, which is no element, so a record built with no
    // arguments names nothing to apply or to cancel.
    type.Field("Type", &ContinuousDamageParameter::Type);
    type.Field("DisableType", &ContinuousDamageParameter::DisableType);
    type.Field("FullEffect", &ContinuousDamageParameter::FullEffect);
    type.Field("DamageablePart", &ContinuousDamageParameter::DamageablePart);
}

void MagnetDamageParameter::Describe(engine::Type<MagnetDamageParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Time", &MagnetDamageParameter::Time);
    type.Field("Direction", &MagnetDamageParameter::Direction);
    type.Field("MassEffect", &MagnetDamageParameter::MassEffect);
    // Magnet and MagnetPart have the same C++ type, so exchanging their pointers would still
    // compile.
    type.Field("Magnet", &MagnetDamageParameter::Magnet);
    type.Field("MagnetPart", &MagnetDamageParameter::MagnetPart);
}

void HandParameter::Describe(engine::Type<HandParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Hand", &HandParameter::Hand);
}

void EffectParameter::Describe(engine::Type<EffectParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Type", &EffectParameter::Type);
}

void LimbAvulsionParameter::Describe(engine::Type<LimbAvulsionParameter>& type) {
    type.Namespace(kNamespace);
    type.Field("Position", &LimbAvulsionParameter::Position);
    type.Field("Radius", &LimbAvulsionParameter::Radius);
}

}  // namespace combat
