/*
 * Walks the transform hierarchy by recursion, upward to build a path of names and downward to set
 * layers and tags. Changes are made to an object before its children are visited.
 */
#include "foundation/scene/SceneObjectExtension.h"

#include "engine/scene/Transform.h"

namespace foundation {

std::string SceneObjectExtension::GetParentNameHierarchy(const engine::Object& object) {
    const engine::Ref<engine::Transform> parent = object.GetTransform().Parent();
    // The recursion stops at an object with no parent, which contributes an empty prefix, so the
    // root's name comes first.
    return (parent ? GetParentNameHierarchy(parent->GetObject()) : "") + object.Name() + "->";
}

void SceneObjectExtension::MoveToLayer(engine::Object& object, int layer) {
    object.SetLayer(layer);
    const engine::Transform& transform = object.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        MoveToLayer(transform.Child(index).GetObject(), layer);
    }
}

bool SceneObjectExtension::IsInLayerMask(const engine::Object& object, engine::LayerMask mask) {
    return mask.Contains(object.Layer());
}

void SceneObjectExtension::MoveToTag(engine::Object& object, const std::string& tag,
                                     bool needChildren) {
    object.SetTag(tag);
    if (needChildren) {
        // Passing true on carries the tag to the whole subtree, not just the direct children.
        for (const engine::Transform* child : object.GetTransform().Children()) {
            MoveToTag(child->GetObject(), tag, true);
        }
    }
}

}  // namespace foundation
