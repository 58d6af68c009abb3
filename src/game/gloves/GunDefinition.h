#pragma once

#include "combat/damage/IDamageParameter.h"
#include "engine/core/Color.h"
#include "engine/data/Asset.h"
#include "engine/data/Type.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace game {

/// How the interface shows a kind of glove.
struct GunVisualData {
    static void Describe(engine::Type<GunVisualData>& type);

    bool operator==(const GunVisualData&) const = default;

    engine::Ref<engine::Sprite> Icon;
    engine::Color IconColor = engine::kWhite;
};

/// A kind of glove: its spell and its area spell, and what their hits carry.
class GunDefinition : public engine::Asset {
public:
    static void Describe(engine::Type<GunDefinition>& type);

    const GunVisualData& GetVisualData() const { return _visual; }

    combat::DamageParameterList DamageParameters;
    combat::DamageParameterList AOEParametrs;
    // The root of each has a SpellController.
    engine::Ref<engine::Object> ProjectileTemplate;
    engine::Ref<engine::Object> AOEProjecticleTemplate;

private:
    GunVisualData _visual;
};

}  // namespace game
