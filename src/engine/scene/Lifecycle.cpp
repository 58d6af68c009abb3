/*
 * Builds, copies, links, activates and destroys the objects of the scene tree, and runs the
 * callbacks of their components. Changes to a tree first update flags and links and gather the
 * components concerned in `owed`; then Settle runs the callbacks, which see the finished change.
 * Refresh compares what a component should be doing with what it was last told, and calls back
 * only on a difference. Callbacks may change the tree again, so the lists that are walked while
 * they run are read by index.
 */
#include "engine/scene/internal/Lifecycle.h"

#include <array>
#include <bitset>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Asset.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Must match the number of entries in kCallbacks in Visit. The values of Callback index that
// table, `visited` and the bits of `notOverridden`.
constexpr std::size_t kCallbackCount = 3;

struct Doomed {
    Ref<Managed> thing;
    double due;
};

struct SceneState {
    std::vector<Ref<Object>> roots;
    // The scene number that MakeObject gives to new objects.
    int activeScene = -1;

    /// Components that are owed a callback. Nested changes stack their share on top.
    std::vector<Ref<Component>> owed;
    // Components that were enabled before their OnStart has run. One may be listed twice if it was
    // switched off and on again; StartPending starts it once.
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, kCallbackCount> visited;
    std::unordered_map<const TypeInfo*, std::bitset<kCallbackCount>> notOverridden;
    // Raised by NoteNotOverridden and taken back by Visit right after the callback in which it was
    // raised.
    bool dropVisited = false;

    std::vector<Doomed> doomed;
};

Global<SceneState> state;

/// Leaves the transform out, which has no callbacks.
void Owe(const Object& object) {
    const auto components = object.Components();
    // Skipping the first entry relies on the transform being at index 0, where MakeObject puts it.
    state->owed.insert(state->owed.end(), components.begin() + 1, components.end());
}

void OweTree(const Object& object) {
    Owe(object);
    for (const Transform* child : object.GetTransform().Children()) {
        OweTree(child->GetObject());
    }
}

/// Runs `collect`, then `pay` on each component that it added to those owed and that still lives.
template <class Collect, class Pay>
void Settle(Collect collect, Pay pay) {
    auto& owed = state->owed;
    // With 4 entries owed and 3 collected, this call pays indexes 4 to 6. A nested call begins at
    // 7 and cuts the list back to 7, so the outer range stays intact. The list may still be
    // reallocated meanwhile, hence the indexes.
    const std::size_t begin = owed.size();
    collect();
    for (std::size_t index = begin, end = owed.size(); index < end; ++index) {
        // An earlier callback in this loop may have destroyed the component.
        if (Component* component = owed[index].Get()) {
            pay(*component);
        }
    }
    owed.resize(begin);
}

// Runs once for a component, when it is created. A disabled one keeps its entries, and Visit
// passes over it, so enabling it again needs no new entry.
void Enlist(Component& component) {
    const auto skipped = state->notOverridden[&component.GetType()];
    for (std::size_t callback = 0; callback < kCallbackCount; ++callback) {
        if (!skipped[callback]) {
            state->visited[callback].emplace_back(component);
        }
    }
}

}  // namespace

// The object comes out inactive whatever its own flag says, until a Refresh works out its state.
Object& Lifecycle::MakeObject(std::string name, Transform* parent, bool isTemplate) {
    auto& object = static_cast<Object&>(detail::Make(TypeOf<Object>()));
    object._name = std::move(name);
    object._isTemplate = isTemplate;
    object._scene = state->activeScene;
    object._transform = &static_cast<Transform&>(detail::Make(TypeOf<Transform>()));
    object._transform->_object = &object;
    object._components.push_back(object._transform);
    // Comes last, because Link reaches the object through the transform and reads its template
    // flag.
    Link(*object._transform, parent);
    return object;
}

// Runs no callbacks. The caller has to call Refresh once the component may be created.
Component& Lifecycle::Attach(Object& object, const TypeInfo& type) {
    auto& component = static_cast<Component&>(detail::Make(type));
    component._object = &object;
    object._components.push_back(&component);
    object._transform->MarkTreeChanged();
    return component;
}

std::vector<Ref<Object>> Lifecycle::Copy(std::span<Transform* const> sources, Transform* parent,
                                         Remap& remap) {
    // The copies join `parent` last, since it may lie inside a tree that is being copied.
    std::vector<Ref<Object>> copies;
    for (const Transform* source : sources) {
        copies.emplace_back(CopyStructure(source->GetObject(), nullptr, remap));
    }
    // Fields wait until every tree has its structure, so that `remap` already knows the
    // counterparts of references that lead from one source tree into another.
    for (std::size_t index = 0; index < sources.size(); ++index) {
        CopyFields(sources[index]->GetObject(), *copies[index], remap);
    }
    if (parent != nullptr) {
        for (const Ref<Object>& copy : copies) {
            Reparent(copy->GetTransform(), parent);
        }
    }
    return copies;
}

// Copies the shape of the tree and enters each object and component in `remap`. Components are
// attached in source order, which CopyFields relies on to pair them by index.
Object& Lifecycle::CopyStructure(const Object& source, Transform* parent, Remap& remap) {
    Object& copy = MakeObject(source._name, parent, false);
    copy._tag = source._tag;
    copy._layer = source._layer;
    copy._activeSelf = source._activeSelf;
    remap.Add(source.GetIdentity(), copy.GetIdentity());
    remap.Add(source._transform->GetIdentity(), copy._transform->GetIdentity());
    // The transform is left out because MakeObject has already made the copy's own.
    for (const Component* component : source.Components().subspan(1)) {
        remap.Add(component->GetIdentity(), Attach(copy, component->GetType()).GetIdentity());
    }
    for (const Transform* child : source._transform->_children) {
        CopyStructure(child->GetObject(), copy._transform, remap);
    }
    return copy;
}

void Lifecycle::CopyFields(const Object& source, Object& copy, const Remap& remap) {
    for (std::size_t index = 0; index < source._components.size(); ++index) {
        const Instance from(*source._components[index]);
        from.type->CopyFields(Instance(*copy._components[index]).address, from.address, remap);
    }
    for (int index = 0; index < source._transform->ChildCount(); ++index) {
        CopyFields(source._transform->Child(index).GetObject(),
                   copy._transform->Child(index).GetObject(), remap);
    }
}

// A template without a parent is entered nowhere, which keeps it out of the roots and so out of
// all that walks them.
void Lifecycle::Link(Transform& transform, Transform* parent) {
    transform._parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(&transform);
        parent->MarkTreeChanged();
    } else if (!transform.GetObject()._isTemplate) {
        state->roots.emplace_back(transform.GetObject());
    }
}

// The transform is left without a parent and outside the roots. The caller must link it again or
// bury it.
void Lifecycle::Unlink(Transform& transform) {
    if (Transform* parent = std::exchange(transform._parent, nullptr)) {
        std::erase(parent->_children, &transform);
        parent->MarkTreeChanged();
    } else {
        std::erase(state->roots, Ref(transform.GetObject()));
    }
}

void Lifecycle::Reparent(Transform& transform, Transform* parent) {
    // Only a root's scene number counts, so the moved object takes over that of its old root while
    // it can still be reached. A child taken out of a tree in scene 3 thus becomes a root in scene
    // 3.
    transform.GetObject()._scene = transform.Root().GetObject()._scene;
    Unlink(transform);
    Link(transform, parent);
    transform.MarkStale();
}

void Lifecycle::SpreadActive(Object& object) {
    const Transform* parent = object._transform->_parent;
    const bool active = object._activeSelf && !object._isTemplate && !object._dying &&
                        (parent == nullptr || parent->GetObject()._active);
    // An unchanged state ends the walk, since nothing changes for the objects below either.
    // Switching a child off under an inactive parent, for example, stops here and owes no
    // callbacks.
    if (std::exchange(object._active, active) == active) {
        return;
    }
    object._transform->_running = active;
    // Owing before going down puts the components of a parent ahead of those of its children.
    Owe(object);
    for (const Transform* child : object._transform->_children) {
        SpreadActive(child->GetObject());
    }
}

// All the trees get their new flags before the first callback runs, so a callback in one tree
// finds the others up to date.
void Lifecycle::Refresh(std::span<const Ref<Object>> trees) {
    const auto spread = [trees] {
        for (const Ref<Object>& tree : trees) {
            tree->_transform->MarkTreeChanged();
            SpreadActive(*tree);
        }
    };
    Settle(spread, [](Component& component) { Refresh(component); });
}

void Lifecycle::Refresh(Object& tree) {
    if (const Ref<Object> alive = tree) {
        Refresh({&alive, 1});
    }
}

// Brings one component in line with its object's state and its own flags. Calling it again without
// a change runs no callback, so it may be called whenever something could have changed.
void Lifecycle::Refresh(Component& component) {
    const Object& object = component.GetObject();
    // Routines end when the object is inactive, but not when only the component is disabled.
    if (!object._active) {
        component.StopAllRoutines();
    } else if (!component._created && !component._dying) {
        // Set before OnCreate, so that a Refresh from inside that callback does not create the
        // component twice.
        component._created = true;
        Enlist(component);
        Guarded(&component, [&] { component.OnCreate(); });
    }

    // Worked out after OnCreate, which may have disabled the component or switched its object off.
    const bool run = object._active && component._enabled && !component._dying;
    // The new state is stored before the callback. If OnEnable disables the component, the nested
    // Refresh sees it running and calls OnDisable.
    if (std::exchange(component._running, run) == run) {
        return;
    }
    if (run && !component._started) {
        state->unstarted.emplace_back(component);
    }
    Guarded(&component, [&] { run ? component.OnEnable() : component.OnDisable(); });
}

// Tells the whole tree, inactive objects included, but leaves out components that have not had
// their OnCreate.
void Lifecycle::NotifyHierarchyChanged(Object& tree) {
    Settle([&] { OweTree(tree); },
           [](Component& component) {
               if (component._created) {
                   Guarded(&component, [&] { component.OnHierarchyChanged(); });
               }
           });
}

const std::vector<Ref<Object>>& Lifecycle::Roots() {
    return state->roots;
}

void Lifecycle::SetActiveScene(int scene) {
    state->activeScene = scene;
}

void Lifecycle::StartPending() {
    auto& unstarted = state->unstarted;
    // The size is read anew each time, because OnStart may enable further components, which then
    // start in this same pass.
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].Get();
        // One that is not running is dropped from the list. Refresh enters it again when it is
        // next enabled, as it has still not started.
        if (component != nullptr && component->_running && !component->_started) {
            component->_started = true;
            Guarded(component, [&] { component->OnStart(); });
        }
    }
    unstarted.clear();
}

void Lifecycle::Visit(Callback callback) {
    static constexpr std::array kCallbacks{&Component::OnPhysicsStep, &Component::OnFrame,
                                           &Component::OnLateFrame};
    // Done before every kind of callback, so that whatever was enabled since the last one starts
    // first.
    StartPending();

    const auto method = kCallbacks[static_cast<std::size_t>(callback)];
    auto& visited = state->visited[static_cast<std::size_t>(callback)];
    for (std::size_t index = 0; index < visited.size(); ++index) {
        Component* component = visited[index].Get();
        // Components created during this loop are appended and reached, but wait for the next
        // StartPending because they have not started.
        if (component != nullptr && component->_running && component->_started) {
            Guarded(component, [&] { (component->*method)(); });
            if (std::exchange(state->dropVisited, false)) {
                // Only cleared here and removed after the loop, so that the indexes stay valid.
                visited[index] = nullptr;
            }
        }
    }
    std::erase(visited, nullptr);
}

// Keeps later components of the type out of the list for this callback. Those already listed are
// dropped one at a time, as Visit reaches each.
void Lifecycle::NoteNotOverridden(const Component& component, Callback callback) {
    state->notOverridden[&component.GetType()].set(static_cast<std::size_t>(callback));
    state->dropVisited = true;
}

void Lifecycle::NotifyQuit() {
    const auto oweAll = [] {
        for (const Ref<Object>& root : state->roots) {
            OweTree(*root);
        }
    };
    Settle(oweAll, [](Component& component) {
        if (component._created) {
            Guarded(&component, [&] { component.OnQuit(); });
        }
    });
}

// Marks the whole tree before any callback, so that SpreadActive cannot switch part of it on
// again.
void Lifecycle::MarkDying(Object& object) {
    object._dying = true;
    for (const Transform* child : object._transform->_children) {
        MarkDying(child->GetObject());
    }
}

// Gives a component its last callbacks, OnDisable if it was running and then OnDestroy if it was
// created. The flag is set first, so a repeated call does nothing.
void Lifecycle::EndComponent(Component& component) {
    if (std::exchange(component._dying, true)) {
        return;
    }
    Refresh(component);
    // Needed because Refresh leaves routines alone while the object is still active.
    component.StopAllRoutines();
    if (component._created) {
        Guarded(&component, [&] { component.OnDestroy(); });
    }
}

void Lifecycle::TearDownObject(Object& object) {
    if (object._dying) {
        return;
    }
    MarkDying(object);
    Refresh(object);
    // Gathers the tree again, since Refresh owes only where the state changed, while inactive
    // components need their OnDestroy too.
    Settle([&] { OweTree(object); }, &EndComponent);
    // A callback may have destroyed an object further up, which buries this one with it.
    if (!object.IsDestroyed()) {
        Unlink(*object._transform);
        Bury(object);
    }
}

// Runs no callbacks; the components must have been ended before.
void Lifecycle::Bury(Object& object) {
    for (const Transform* child : object._transform->_children) {
        Bury(child->GetObject());
    }
    for (Component* component : object._components) {
        detail::Retire(*component);
    }
    detail::Retire(object);
}

// The component stays in its object's list during its last callbacks and is taken out afterwards.
void Lifecycle::TearDownComponent(Component& component) {
    if (component._dying) {
        return;
    }
    EndComponent(component);
    Object& object = component.GetObject();
    std::erase(object._components, &component);
    object._transform->MarkTreeChanged();
    detail::Retire(component);
}

void Lifecycle::DestroyDue() {
    auto& doomed = state->doomed;
    // Callbacks may add entries during the loop, so it goes by index and also reaches the new
    // ones.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        if (Time::Reached(Time::Now(), doomed[index].due)) {
            DestroyNow(doomed[index].thing);
        }
    }
    // Also removes entries whose thing was destroyed in some other way before it was due.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.thing; });
}

// Only enters the thing in the list; DestroyDue ends it later. Nothing happens for an empty
// reference.
void Destroy(Ref<Managed> thing, float delay) {
    if (thing) {
        state->doomed.push_back({thing, Time::Now() + delay});
    }
}

void DestroyNow(Ref<Managed> thing) {
    if (thing) {
        Lifecycle::TearDown(*thing);
    }
}

}  // namespace engine
