#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace engine {

namespace detail {

struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;
    Quat rotation;
};

/// Gives the copy of `source`, which is an object or a component.
Identity Instantiate(const Managed& source, const Placement& placement);

}  // namespace detail

/// Copies a template, or a live object, into the scene with all below it, keeping its name and its
/// local pose. Described fields are copied, and references into the tree lead into the copy. Given
/// a component, it copies that component's object and returns the component's counterpart.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Ref<Transform> parent = nullptr) {
    return Ref<T>::FromIdentity(detail::Instantiate(*source, {parent}));
}

/// The same at a world pose, which is in place before any component is created.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Vec3 position, Quat rotation,
                   Ref<Transform> parent = nullptr) {
    return Ref<T>::FromIdentity(detail::Instantiate(*source, {parent, position, rotation}));
}

}  // namespace engine
