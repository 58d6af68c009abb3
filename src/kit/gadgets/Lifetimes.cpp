/*
 * Registers the fields and operations of components that create or destroy objects, and does the
 * creating. The two timed classes share the inherited _seconds, each under a registered name of
 * its own.
 */
#include "kit/gadgets/Lifetimes.h"

#include "engine/scene/Instantiate.h"

namespace kit {

void CreateObject::Describe(engine::Type<CreateObject>& type) {
    type.Namespace("Misc.Entities");
    type.Field("Template", &CreateObject::Template);
    type.Operation("Invoke", &CreateObject::Invoke);
}

void CreateObject::Invoke() {
    engine::Instantiate(Template, GetTransform().Position(), engine::kNoRotation);
}

void DestroyObject::Describe(engine::Type<DestroyObject>& type) {
    type.Namespace("felk.Entities");
    type.Field("DestroySelfObject", &DestroyObject::DestroySelfObject);
    type.Field("Target", &DestroyObject::Target);
    type.Operation("Invoke", &DestroyObject::Invoke);
}

void DestroyObjectOverTime::Describe(engine::Type<DestroyObjectOverTime>& type) {
    type.Namespace("Movrin");
    // The registered name is a separate string from the member's, so renaming _seconds must not
    // change it.
    type.Field("_time", &DestroyObjectOverTime::_seconds);
}

void AutoDestroy::Describe(engine::Type<AutoDestroy>& type) {
    type.Field("_delay", &AutoDestroy::_seconds);
}

}  // namespace kit
