#pragma once

#include <vector>

#include "kit/spellkinds/Water.h"

namespace kit {

class WaterCascadeData final : public WaterData {
public:
    static void Describe(engine::Type<WaterCascadeData>& type);
};

/// For one charge, fires each of its sub-weapons once, evenly around from the world's +z, wherever
/// the target is. They read its spell, so they are water weapons.
class WaterCascadeWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(engine::Type<WaterCascadeWeapon>& type);

    const WaterStat& Stat() const override {
        return AttachedSpell().DataAs<WaterCascadeData>().Stats();
    }

    void Shot(engine::Vec2 direction, engine::Ref<engine::Transform> target) override;

private:
    void OnStartUse_Internal() override;

    std::vector<engine::Ref<SimpleProjectileWeapon>> _weapons;
};

}  // namespace kit
