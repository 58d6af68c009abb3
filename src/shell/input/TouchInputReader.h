#pragma once

#include "engine/scene/Component.h"
#include "shell/input/IInputReader.h"

namespace shell {

/// Executes PauseResumeCommand on a double tap, while a level is being played.
class TouchInputReader : public engine::Component, public IInputReader {
public:
    static void Describe(engine::Type<TouchInputReader>& type);

    float TapMaxDistance() const { return _tapMaxDistance; }
    /// Whether a press now would be the second of a double tap. Being created counts as a press.
    bool IsDoubleClick() const;

    engine::Vec2 LastPosition;  ///< Pixels.

protected:
    void OnFrame() override;
    virtual void OnPointerDown();

private:
    void OnCreate() override;

    float _tapMaxDistance = 0.1f;   ///< Pixels.
    float _doubleClickTime = 0.2f;  ///< Seconds of game time.
    double _lastClickTime = 0.0;
};

/// Also steers by swipes, and takes a pointer that is held still for a tap that pauses, once a
/// press. Both work outside a level too.
class SwipeInputReader : public TouchInputReader, public RotationCommands {
public:
    static void Describe(engine::Type<SwipeInputReader>& type);

private:
    void OnFrame() override;

    void OnPointerHeld();
    void Steer(engine::Vec2 position) const;

    float _swipeMinDistance = 12.0f;  ///< Pixels in one frame.
    bool _pressHasTapped = false;
};

}  // namespace shell
