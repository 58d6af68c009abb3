#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

/// A piece of behaviour on an Object.
///
/// When its object first is active it gets OnCreate, then OnEnable if it is enabled; a tree's
/// components get them one after another in document order, with every field already linked. So a
/// component may be called before its own OnCreate. An exception in a callback is logged, and the
/// frame goes on.
class Component : public Managed {
public:
    static void Describe(Type<Component>& type);

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    const std::string& Name() const final { return _object->Name(); }
    std::string Label() const final;

    /// The component's own flag.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine to its first wait, and from there over the coming frames. It ends when this
    /// component is destroyed or its object deactivated, but not when it is merely disabled. On an
    /// inactive object it does not start, and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a described operation after `seconds` of game time, in a later frame than this one.
    /// The call outlives deactivation and ends with the component. Calls that fall due together run
    /// in the order they were scheduled.
    void CallAfter(float seconds, std::string_view operation);
    bool IsCallPending(std::string_view operation) const;
    void CancelCalls(std::string_view operation);
    void CancelAllCalls();

protected:
    /// Also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the component's first physics step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// After OnDisable, and only if OnCreate ran. The rest of the dying tree can still be used.
    virtual void OnDestroy() {}
    /// When the program ends, before anything is destroyed.
    virtual void OnQuit() {}
    /// When this object, or one above it, has been given another parent or layer.
    virtual void OnHierarchyChanged() {}
    /// The authoring-time reset: runs while loading, for `reset: true`, before the stated fields
    /// apply. The tree is a template then, whose own active flags decide what Inactive::Skip finds.
    virtual void OnReset() {}

private:
    friend class Lifecycle;
    friend class Routines;

    // Only while enabled, in creation order. These defaults take the component's class off the list
    // of those that are visited, which is why an override cannot call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void RefreshEnabled();
    void DestroySelf();
    void TearDown() override;

    Object* _object = nullptr;
    int _routineCount = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

}  // namespace engine
