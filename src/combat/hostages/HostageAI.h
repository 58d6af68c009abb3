#pragma once

#include "engine/data/Callbacks.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"

namespace combat {

/// Looks around at intervals, and runs its released calls *every* time no living enemy is near.
class HostageAI : public engine::Component, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<HostageAI>& type);

private:
    void OnStart() override;
    void OnDrawGizmosSelected() override;

    engine::Routine Search(float delay);
    bool IsGuarded() const;

    float _searchDistance = 3.0f;
    float _searchDelay = 0.2f;  ///< Seconds of game time.
    engine::Callbacks<> _onReleased;
};

}  // namespace combat
