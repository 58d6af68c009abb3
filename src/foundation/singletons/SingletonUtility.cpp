/*
 * Keeps one persistent root object and hands out its transform, or that of a named child, making
 * whichever is absent.
 */
#include "foundation/singletons/SingletonUtility.h"

#include "engine/scene/Scenes.h"

namespace foundation {
namespace {

engine::Global<engine::Ref<engine::Object>> SingletonRoot;

}  // namespace

engine::Transform& SingletonUtility::GetSingletonContainer() {
    engine::Ref<engine::Object>& root = *SingletonRoot;
    // Also true once the root has been destroyed, so the next call finds or makes another.
    if (!root) {
        const std::string name(RootSingletonName);
        root = engine::Scenes::Find("/" + name);
        if (!root) {
            root = engine::Object::Create(name);
        }
        root->MakePersistent();
    }
    return root->GetTransform();
}

engine::Transform& SingletonUtility::GetOrCreateSingletonChildObject(std::string_view childName) {
    engine::Transform& container = GetSingletonContainer();
    // Looking first makes repeated calls with one name share a child.
    if (const engine::Ref<engine::Transform> child = container.Find(childName)) {
        return *child;
    }
    return engine::Object::Create(std::string(childName), container)->GetTransform();
}

}  // namespace foundation
