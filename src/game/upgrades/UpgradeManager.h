#pragma once

#include <string_view>

#include "combat/damage/Elements.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/singletons/SceneSingleton.h"

namespace game {

/// Turns the saved level of each element, which starts at 1, into the numbers of the fight. Every
/// read goes to the saves.
///
/// At each "StartGame" the level's enemies gain health for the sum of the three levels.
class UpgradeManager : public foundation::SceneSingleton<UpgradeManager> {
public:
    static constexpr std::string_view _firePref = "FireLvl";
    static constexpr std::string_view _icePref = "IceLvl";
    static constexpr std::string_view _gravityPref = "GravityLvl";

    static void Describe(engine::Type<UpgradeManager>& type);

    /// The level saved under one of the keys above.
    static int Level(std::string_view key);
    static int FireLvl() { return Level(_firePref); }
    static int IceLvl() { return Level(_icePref); }
    static int GravityLvl() { return Level(_gravityPref); }

    int FireDamage() const;
    int IceDamage() const;
    int GravityDamage() const;
    /// One of those, from the scene's manager; 1 for Earth, which needs none.
    static int DamageOf(combat::ContinuousDamageType element);

    /// Seconds added to a lift.
    float GravityTime() const { return _gravityTimePerLvl * static_cast<float>(GravityLvl()); }

private:
    void AwakeOverride() override;
    void OnDestroyOverride() override { _disposal.Dispose(); }

    void UpdateHealth();

    int _fireDamagePerLvl = 1;
    int _iceDamagePerLvl = 1;
    int _gravityDamagePerLvl = 1;
    float _gravityTimePerLvl = 1.0f;
    int _healthForUpgrade = 0;

    foundation::EventDisposal _disposal;
};

}  // namespace game
