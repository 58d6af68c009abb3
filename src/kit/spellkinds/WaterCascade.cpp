/*
 * Fires a ring of sub-weapons as a single shot. Starting use gives them the cascade's owner and
 * spell, which must happen before Shot drives them; the cascade then pays one charge of its own
 * for the whole ring.
 */
#include "kit/spellkinds/WaterCascade.h"

#include <cmath>

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Water_Cascade";

}  // namespace

void WaterCascadeData::Describe(engine::Type<WaterCascadeData>& type) {
    type.Namespace(kNamespace);
    // This base lets the sub-weapons read the cascade's spell as WaterData.
    type.Extends<WaterData>();
}

void WaterCascadeWeapon::Describe(engine::Type<WaterCascadeWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectileWeapon>();
    type.Field("weapons", &WaterCascadeWeapon::_weapons);
}

void WaterCascadeWeapon::Shot(engine::Vec2 /*direction*/, engine::Ref<engine::Transform> target) {
    for (std::size_t index = 0; index < _weapons.size(); ++index) {
        // Four weapons get the directions (0, 1), (1, 0), (0, -1) and (-1, 0). With no weapons the
        // loop, and so the division, is skipped, but the charge is still spent.
        const float radians =
            2.0f * engine::kPi * static_cast<float>(index) / static_cast<float>(_weapons.size());
        _weapons[index]->Shot({std::sin(radians), std::cos(radians)}, target);
    }
    SpendCharge();
}

void WaterCascadeWeapon::OnStartUse_Internal() {
    SimpleProjectileWeapon::OnStartUse_Internal();
    // Their own use never starts, so they spend their charges without a sound.
    for (const engine::Ref<SimpleProjectileWeapon>& weapon : _weapons) {
        weapon->Init(AttachedDamageable(), AttachedSpell());
        weapon->IsAutoShot = false;
        weapon->UseCustomTearLevel = true;
        weapon->CustomTearLevel = 0;
    }
}

}  // namespace kit
