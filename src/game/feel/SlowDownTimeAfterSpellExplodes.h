#pragma once

#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"

namespace game {

/// Slows time for a moment after every spell's explosion, except on tutorial levels. The recovery
/// from one explosion cuts short the slow motion of the next.
class SlowDownTimeAfterSpellExplodes : public foundation::ExtendedComponent {
public:
    static void Describe(engine::Type<SlowDownTimeAfterSpellExplodes>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnExploded();

    float _slowDownTimeDuration = 1.0f;  ///< Seconds of game time, so longer than it sounds.

    foundation::EventDisposal _disposal;
};

}  // namespace game
