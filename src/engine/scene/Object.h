#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Type.h"

namespace engine {

class Component;
class Transform;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a place in the tree, and the components that give it behaviour.
///
/// A template is a tree of objects too, but a dormant one: its components get no callbacks and no
/// scene search finds it. Instantiate copies it into the scene.
class Object final : public Managed {
public:
    static void Describe(Type<Object>& type);

    /// A new empty object in the scene.
    static Ref<Object> Create(std::string name, Ref<Transform> parent = nullptr);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Label() const override;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it is in a scene, and it and all above it are switched on.
    bool IsActive() const { return _active; }
    /// The components concerned get their callbacks before this returns.
    void SetActive(bool active);

    bool IsTemplate() const { return _isTemplate; }

    /// Lets the tree that this object belongs to outlive its scene.
    void MakePersistent();
    bool IsPersistent() const;

    Transform& GetTransform() const { return *_transform; }

    /// Every component, the transform first. Not to be held across a call into the game.
    std::span<Component* const> Components() const { return _components; }

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    // Searches. T is any class or interface of a component, enabled or not. They go through this
    // object first, which counts even when inactive, then depth first in child order, or upwards.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

private:
    friend class Lifecycle;
    friend class Transform;

    enum class Scope { Self, Children, Parents };
    using Test = bool (*)(const Managed&);

    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        return Ref<T>::FromIdentity(Search(&detail::IsA<T, Managed>, scope, inactive, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Identity> found;
        Search(&detail::IsA<T, Managed>, scope, inactive, &found);
        std::vector<Ref<T>> refs(found.size());
        std::transform(found.begin(), found.end(), refs.begin(), &Ref<T>::FromIdentity);
        return refs;
    }

    /// Gives the first match; or, with `all`, collects every match there.
    Identity Search(Test test, Scope scope, Inactive inactive, std::vector<Identity>* all) const;

    void RefreshActive();
    void DestroySelf();
    void TearDown() override;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _scene = 0;  ///< Counts on a root only.
    bool _activeSelf = true;
    bool _active = false;
    bool _isTemplate = false;
    bool _dying = false;
    Transform* _transform = nullptr;
    std::vector<Component*> _components;
};

extern template const ValueType& ValueTypeOf<Ref<Object>>();

}  // namespace engine
