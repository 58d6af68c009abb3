/*
 * Copies the whole object behind the source, even when the source is one of its components, and
 * returns the identity of the source's counterpart in the copy. Assets and parents inside
 * templates are refused before anything is copied.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/internal/Lifecycle.h"

namespace engine {

Identity detail::Instantiate(const Managed& source, const Placement& placement) {
    const auto* component = dynamic_cast<const Component*>(&source);
    const auto* object =
        component != nullptr ? &component->GetObject() : dynamic_cast<const Object*>(&source);
    if (object == nullptr) {
        throw std::logic_error(source.Label() + " is an asset, not an object to instantiate");
    }
    if (placement.parent && placement.parent->GetObject().IsTemplate()) {
        throw std::logic_error(source.Label() + " cannot be instantiated inside a template");
    }

    Remap remap;
    Transform* const root = &object->GetTransform();
    Object& copy = *Lifecycle::Copy({&root, 1}, placement.parent.Get(), remap).front();
    // The rotation is read only along with a position. Posing comes before Refresh, so the copy is
    // in place by then.
    if (placement.position) {
        copy.GetTransform().SetPose(*placement.position, placement.rotation);
    }
    const Identity counterpart = remap(source.GetIdentity());
    Lifecycle::Refresh(copy);
    return counterpart;
}

}  // namespace engine
