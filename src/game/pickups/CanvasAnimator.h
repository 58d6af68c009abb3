#pragma once

#include "engine/time/Routine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

struct MovementAnimationParameters {
    static void Describe(engine::Type<MovementAnimationParameters>& type);

    float Speed = 0.5f;         ///< Times Distance, the share of the gap closed in a second.
    float Distance = 10.0f;     ///< Metres from the camera at which the flight ends.
    float StopDistance = 0.5f;  ///< Metres from there that count as arrived.
};

/// Flies things of the world to where an interface element is seen.
class CanvasAnimator : public foundation::SceneSingleton<CanvasAnimator> {
public:
    static void Describe(engine::Type<CanvasAnimator>& type);

    /// Flies the object of `source`, in a routine of `source`. The first step is taken within the
    /// call, and may be the last. The arrival ends all the routines of `source`.
    void MoveTo(engine::Component& source, engine::Action onComplete);

    /// The point of the world that the element covers now.
    engine::Vec3 GetWorldPosition() const;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Camera> _uiCamera;  ///< Unset for an element of a screen canvas.
    MovementAnimationParameters _parameters;
};

/// One flight. The routine that runs it owns it.
class CanvasMovementAnimation {
public:
    CanvasMovementAnimation(MovementAnimationParameters parameters,
                            CanvasAnimator& positionProvider, engine::Component& source,
                            engine::Action onComplete);

    static engine::Routine Run(CanvasMovementAnimation flight);

    /// Stops every routine of the source, and lets go of everything.
    void Dispose();

private:
    /// False, and no move, when it has arrived.
    bool Step();

    MovementAnimationParameters _parameters;
    engine::Ref<CanvasAnimator> _positionProvider;
    engine::Ref<engine::Component> _source;
    engine::Action _onComplete;
};

}  // namespace game
