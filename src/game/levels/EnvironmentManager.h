#pragma once

#include <vector>

#include "combat/damage/Elements.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/singletons/SceneSingleton.h"

namespace meta {
class SkinData;
}

namespace game {

class Barrel;

/// When play starts, gives each barrel the element of one of the two gloves.
class EnvironmentManager : public foundation::SceneSingleton<EnvironmentManager> {
public:
    static void Describe(engine::Type<EnvironmentManager>& type);

    void Register(engine::Ref<Barrel> barrel) { Barrels.push_back(barrel); }
    /// With no element on either hand, the barrels stay as they are.
    void Setup();
    /// Forgets the barrels, and reads the gloves anew.
    void Clear();

    std::vector<engine::Ref<Barrel>> Barrels;

private:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnVisualChange(engine::Ref<meta::SkinData> skin);
    combat::ContinuousDamageType DrawElement() const;

    combat::ContinuousDamageType _leftGloveType = combat::ContinuousDamageType::Earth;
    combat::ContinuousDamageType _rightGloveType = combat::ContinuousDamageType::Earth;
    bool _followsSkins = false;
    foundation::EventDisposal _disposal;
};

}  // namespace game
