#pragma once

#include "engine/animation/Animator.h"

namespace combat {

/// Lets wiring set the "Idle" and "Free" triggers of the animator on its object.
class HostageAnimator : public engine::Component {
public:
    static void Describe(engine::Type<HostageAnimator>& type) {
        type.Namespace("Orvandel.Modules.AI.Runtime.Hostages");
        type.Operation("MarkIdle", &HostageAnimator::MarkIdle);
        type.Operation("MarkFree", &HostageAnimator::MarkFree);
    }

    void MarkIdle() { _animator->SetTrigger("Idle"); }
    void MarkFree() { _animator->SetTrigger("Free"); }

private:
    void OnCreate() override { _animator = GetComponent<engine::Animator>(); }

    engine::Ref<engine::Animator> _animator;
};

}  // namespace combat
