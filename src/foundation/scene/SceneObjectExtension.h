/*
 * Helpers that find a component or add a missing one, and that read or change an object's place in
 * the hierarchy, its layer and its tag. They keep no state of their own.
 */
#pragma once

#include <string>

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace foundation {

class SceneObjectExtension {
public:
    template <class T>
    static engine::Ref<T> GetOrAddComponent(engine::Object& object) {
        // A component that is already there wins, so repeated calls do not pile up duplicates.
        const engine::Ref<T> found = object.GetComponent<T>();
        return found ? found : object.AddComponent<T>();
    }

    /// When there is none at or below the object, the object itself gets one.
    template <class T>
    static engine::Ref<T> GetInChildrenOrAddComponent(engine::Object& object) {
        // One found on a child is returned as it is, and the object itself then gets none.
        const engine::Ref<T> found = object.GetComponentInChildren<T>();
        return found ? found : object.AddComponent<T>();
    }

    template <class T>
    static bool HasComponent(const engine::Object& object) {
        return object.GetComponent<T>() != nullptr;
    }

    /// "Root->Parent->Object->"
    static std::string GetParentNameHierarchy(const engine::Object& object);

    /// With everything below it.
    static void MoveToLayer(engine::Object& object, int layer);
    // Tests the object's own layer, not those of its children.
    static bool IsInLayerMask(const engine::Object& object, engine::LayerMask mask);
    static void MoveToTag(engine::Object& object, const std::string& tag, bool needChildren);
};

}  // namespace foundation
