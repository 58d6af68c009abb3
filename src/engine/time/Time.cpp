#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace engine {
namespace {

/// After a longer frame the game slows down instead of jumping.
constexpr double kLongestFrame = 0.1;
/// Keeps a tiny step from making each frame longer than the last.
constexpr int kMostStepsPerFrame = 20;

struct Clocks {
    double now = 0.0;
    double realNow = 0.0;
    double unsimulated = 0.0;  ///< Game time that physics has yet to cover.
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    float fixedStep = 0.02f;
    float runningStep = 0.0f;  ///< The length of the step in progress; 0 between steps.
    int stepsThisFrame = 0;
    std::int64_t frameCount = 0;
};

Global<Clocks> clocks;

}  // namespace

double Time::Now() {
    return clocks->now;
}

float Time::Delta() {
    return InPhysicsStep() ? clocks->runningStep : clocks->delta;
}

double Time::RealNow() {
    return clocks->realNow;
}

float Time::RealDelta() {
    return clocks->realDelta;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    clocks->scale = std::max(0.0f, scale);
}

float Time::FixedStep() {
    return clocks->fixedStep;
}

void Time::SetFixedStep(float seconds) {
    clocks->fixedStep = seconds;
}

bool Time::InPhysicsStep() {
    return clocks->runningStep > 0.0f;
}

float Time::StepFraction() {
    if (!(clocks->fixedStep > 0.0f)) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp(clocks->unsimulated / clocks->fixedStep, 0.0, 1.0));
}

std::int64_t Time::FrameCount() {
    return clocks->frameCount;
}

void Time::BeginFrame(double realSeconds) {
    Clocks& c = *clocks;
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * c.scale;
    c.realNow += realSeconds;
    c.now += gameSeconds;
    c.unsimulated += gameSeconds;
    c.realDelta = static_cast<float>(realSeconds);
    c.delta = static_cast<float>(gameSeconds);
    c.stepsThisFrame = 0;
    ++c.frameCount;
}

bool Time::NextPhysicsStep() {
    Clocks& c = *clocks;
    c.runningStep = 0.0f;
    if (!(c.fixedStep > 0.0f) || c.stepsThisFrame == kMostStepsPerFrame) {
        c.unsimulated = 0.0;
        return false;
    }
    if (c.unsimulated < c.fixedStep) {
        return false;
    }
    c.unsimulated -= c.fixedStep;
    c.runningStep = c.fixedStep;
    ++c.stepsThisFrame;
    return true;
}

}  // namespace engine
