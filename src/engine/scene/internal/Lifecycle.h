#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

/// Makes, activates, visits and destroys objects and components: the one place that calls the
/// components' callbacks. Any callback may change any part of the scene, so each step works from
/// Refs taken beforehand and brings a component to the state it should be in by then.
class Lifecycle {
public:
    /// The scene number of objects that belong to no scene and outlive them all.
    static constexpr int kPersistent = 0;

    enum class Callback { PhysicsStep, Frame, LateFrame };

    // Building. What is built stays inactive until Refresh.

    static Object& MakeObject(std::string name, Transform* parent, bool isTemplate);
    static Component& Attach(Object& object, const TypeInfo& type);
    /// Copies trees together, so that references between them are remapped too.
    static std::vector<Ref<Object>> Copy(std::span<Transform* const> sources, Transform* parent,
                                         Remap& remap);
    static void RunReset(Component& component) { component.OnReset(); }
    static void RunLoaded(Managed& thing) { thing.OnLoaded(); }

    // Changes.

    /// Makes the trees as active as their flags say; all flags first, then all callbacks.
    static void Refresh(std::span<const Ref<Object>> trees);
    static void Refresh(Object& tree);
    /// Gives a component the callbacks that its own and its object's flags call for.
    static void Refresh(Component& component);
    static void Reparent(Transform& transform, Transform* parent);
    static void NotifyHierarchyChanged(Object& tree);
    static void MarkTreeChanged(Object& object) { object._transform->MarkTreeChanged(); }
    static bool IsDying(const Object& object) { return object._dying; }

    // Scenes.

    static const std::vector<Ref<Object>>& Roots();
    static int SceneOf(const Object& root) { return root._scene; }
    static void MoveToScene(Object& root, int scene) { root._scene = scene; }
    /// The scene that new roots join.
    static void SetActiveScene(int scene);

    // The frame.

    /// Starts the components that have not started, then calls those that override the callback.
    static void Visit(Callback callback);
    /// Called by a default callback: no component of this class need be visited for it again.
    static void NoteNotOverridden(const Component& component, Callback callback);
    static void NotifyQuit();

    // Destruction.

    static void TearDown(Managed& thing) { thing.TearDown(); }
    static void TearDownObject(Object& object);
    static void TearDownComponent(Component& component);
    /// Carries out the calls of Destroy that are due.
    static void DestroyDue();

private:
    static Object& CopyStructure(const Object& source, Transform* parent, Remap& remap);
    static void CopyFields(const Object& source, Object& copy, const Remap& remap);
    static void Link(Transform& transform, Transform* parent);
    static void Unlink(Transform& transform);
    static void SpreadActive(Object& object);
    static void StartPending();
    static void MarkDying(Object& object);
    static void EndComponent(Component& component);
    static void Bury(Object& object);
};

}  // namespace engine
