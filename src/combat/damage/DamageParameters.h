#pragma once

#include "combat/damage/Elements.h"
#include "combat/damage/IDamageParameter.h"
#include "engine/scene/Transform.h"

namespace combat {

/// Which way the hit pushes, and how hard.
struct RepulsionParameter final : IDamageParameter {
    static void Describe(engine::Type<RepulsionParameter>& type);

    RepulsionParameter() = default;
    RepulsionParameter(engine::Vec3 direction, float power,
                       engine::Ref<engine::Transform> part = nullptr, bool fall = false)
        : Direction(direction), Power(power), DamageablePart(part), FallInRagdoll(fall) {}

    engine::Vec3 Direction;
    float Power = 0.0f;
    engine::Ref<engine::Transform> DamageablePart;
    bool FallInRagdoll = false;
};

/// Where in the world the hit landed.
struct HitParameter final : IDamageParameter {
    static void Describe(engine::Type<HitParameter>& type);

    HitParameter() = default;
    explicit HitParameter(engine::Vec3 position) : Position(position) {}

    engine::Vec3 Position;
};

/// An element that goes on burning or freezing after the hit.
struct ContinuousDamageParameter final : IDamageParameter {
    static void Describe(engine::Type<ContinuousDamageParameter>& type);

    ContinuousDamageParameter() = default;
    ContinuousDamageParameter(int damage, float frequency, float duration,
                              ContinuousDamageType type, ContinuousDamageType disableType,
                              engine::Ref<engine::Transform> part, bool fullEffect)
        : Damage(damage),
          Frequency(frequency),
          Duration(duration),
          Type(type),
          DisableType(disableType),
          FullEffect(fullEffect),
          DamageablePart(part) {}

    int Damage = 0;          ///< Of each tick.
    float Frequency = 0.0f;  ///< Seconds between ticks.
    float Duration = 0.0f;   ///< Seconds.
    ContinuousDamageType Type = ContinuousDamageType::Earth;
    ContinuousDamageType DisableType = ContinuousDamageType::Earth;  ///< The element it cancels.
    bool FullEffect = false;
    engine::Ref<engine::Transform> DamageablePart;
};

/// A gravity lift.
struct MagnetDamageParameter final : IDamageParameter {
    static void Describe(engine::Type<MagnetDamageParameter>& type);

    MagnetDamageParameter() = default;
    MagnetDamageParameter(float time, engine::Vec3 direction, engine::Ref<engine::Transform> part,
                          bool massEffect, engine::Ref<engine::Transform> magnet)
        : Time(time),
          Direction(direction),
          MassEffect(massEffect),
          Magnet(magnet),
          MagnetPart(part) {}

    float Time = 0.0f;  ///< Seconds.
    engine::Vec3 Direction;
    bool MassEffect = false;
    engine::Ref<engine::Transform> Magnet;      ///< The point pulled toward.
    engine::Ref<engine::Transform> MagnetPart;  ///< The body part lifted.
};

/// The hand that cast the hit.
struct HandParameter final : IDamageParameter {
    static void Describe(engine::Type<HandParameter>& type);

    HandParameter() = default;
    explicit HandParameter(HandType hand) : Hand(hand) {}

    HandType Hand = HandType::None;
};

/// The element that the hit adds to the combo bar.
struct EffectParameter final : IDamageParameter {
    static void Describe(engine::Type<EffectParameter>& type);

    EffectParameter() = default;
    explicit EffectParameter(EffectType type) : Type(type) {}

    EffectType Type = EffectType::None;
};

/// A sphere in which limbs come off. It travels with the hit, but no reaction reads it.
struct LimbAvulsionParameter final : IDamageParameter {
    static void Describe(engine::Type<LimbAvulsionParameter>& type);

    LimbAvulsionParameter() = default;
    LimbAvulsionParameter(engine::Vec3 position, float radius)
        : Position(position), Radius(radius) {}

    engine::Vec3 Position;
    float Radius = 0.0f;
};

}  // namespace combat
