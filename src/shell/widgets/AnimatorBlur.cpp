/*
 * Raises the animator's bool "Start" once, and sets "IsBlur" anew in each frame.
 */
#include "shell/widgets/AnimatorBlur.h"

#include <cmath>

#include "engine/time/Time.h"

namespace shell {

namespace {

constexpr float kTimeScaleTolerance = 0.1f;

}  // namespace

void AnimatorBlur::OnCreate() {
    _animator = GetComponent<engine::Animator>();
}

void AnimatorBlur::OnStart() {
    _animator->SetBool("Start", true);
}

void AnimatorBlur::OnFrame() {
    // Slow and fast both count: 0.5 and 2 give true, 1.05 false.
    _animator->SetBool("IsBlur", std::abs(engine::Time::Scale() - 1.0f) > kTimeScaleTolerance);
}

}  // namespace shell
