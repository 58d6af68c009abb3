#pragma once

#include "game/tutorial/TutorialObserver.h"

namespace game {

class TimeStopper;

/// The script of the guided level. It raises the events that show and hide its hints, lifts the
/// attack block after the first full charge, and completes the tutorial on a win.
class SarvenholtTutorial : public TutorialObserver {
public:
    static void Describe(engine::Type<SarvenholtTutorial>& type);

    void FreezeTime();
    void UnfreezeTime();

private:
    void OnTutorialStarted() override {}
    void OnTutorialCompleted() override {}
    void AwakeOverride() override;
    void OnCharged() { _spellCreated = true; }
    void OnPointerDown(engine::Vec2 position);
    void OnObstacleContact();
    void OnPointerUp(engine::Vec2 position);
    TimeStopper& GetTimeStopper() const;

    engine::Ref<TimeStopper> _timeStopper;  ///< When unset, the scene's.

    bool _firstHoldShowed = false;
    bool _spellCreated = false;
    bool _firstContactRegistered = false;
    bool _spellUnderControl = false;
    bool _firstReleaseShowed = false;
};

}  // namespace game
