#pragma once

#include "engine/scene/Component.h"

namespace meta {

/// Ticks the running quests, whatever scene is open.
class QuestsUpdater : public engine::Component {
public:
    static void Describe(engine::Type<QuestsUpdater>& type);

    /// Makes the one updater, when quests are switched on.
    static void CreateUpdater();

private:
    void OnEnable() override { StartRoutine(TickForever()); }
    void OnDisable() override { StopAllRoutines(); }

    engine::Routine TickForever();

    double _lastTickTime = 0.0;  ///< Game time.
};

}  // namespace meta
