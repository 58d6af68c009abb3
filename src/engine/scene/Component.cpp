/*
 * Gives components their switches, routines and delayed calls, mostly by passing them on to
 * Lifecycle, Routines and DelayedCalls with the component as the owner. Changes to the enabled
 * flag meet in RefreshEnabled, which leaves the callbacks to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/time/internal/DelayedCalls.h"
#include "engine/time/internal/Routines.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_enabled, &Component::RefreshEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
    type.Operation("Destroy", &Component::DestroySelf);
}

std::string Component::Label() const {
    return _object->Label() + ":" + GetType().name;
}

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing, so no refresh is caused.
    if (std::exchange(_enabled, enabled) != enabled) {
        RefreshEnabled();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not asked: a disabled one on an active object may still
    // start routines.
    if (!_object->IsActive() || _dying) {
        Log::Info("A routine was not started, since {} is inactive", Name());
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Routines::StopAllOf(*this);
}

void Component::CallAfter(float seconds, std::string_view operation) {
    DelayedCalls::Schedule(*this, operation, seconds);
}

bool Component::IsCallPending(std::string_view operation) const {
    return DelayedCalls::IsPending(*this, operation);
}

void Component::CancelCalls(std::string_view operation) {
    DelayedCalls::Cancel(*this, operation);
}

void Component::CancelAllCalls() {
    // No name stands for every operation of this component.
    DelayedCalls::Cancel(*this, std::nullopt);
}

void Component::OnPhysicsStep() {
    Lifecycle::NoteNotOverridden(*this, Lifecycle::Callback::PhysicsStep);
}

void Component::OnFrame() {
    Lifecycle::NoteNotOverridden(*this, Lifecycle::Callback::Frame);
}

void Component::OnLateFrame() {
    Lifecycle::NoteNotOverridden(*this, Lifecycle::Callback::LateFrame);
}

void Component::RefreshEnabled() {
    // Marked even before creation, when the refresh below is skipped.
    Lifecycle::MarkTreeChanged(*_object);
    // One that has yet to be created keeps its turn in document order.
    if (_created) {
        Lifecycle::Refresh(*this);
    }
}

void Component::DestroySelf() {
    Destroy(this);
}

void Component::TearDown() {
    // An object cannot do without its transform, so destroying that takes the whole object down.
    if (this == &GetTransform()) {
        Lifecycle::TearDownObject(*_object);
    } else {
        Lifecycle::TearDownComponent(*this);
    }
}

}  // namespace engine
