#pragma once

#include <memory>

#include "engine/animation/AnimationTarget.h"

namespace engine {

/// A call that a clip makes when it passes a time: `{at: 0.2, on: Hand, call: Glove.Fire}`.
struct AnimationEvent {
    /// Passed over when the target is gone. An exception is logged.
    void Call(Transform& root) const;

    float time = 0.0f;
    AnimationTarget target;
    const OperationInfo* operation = nullptr;
    std::shared_ptr<void> argument;
};

ENGINE_PLAIN_CODEC(AnimationEvent);

}  // namespace engine
