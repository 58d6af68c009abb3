#pragma once

#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace foundation {

/// The components of one class, by the instance id of their object.
template <class T>
class ComponentSaver {
public:
    /// An object that has an entry keeps it.
    void Add(T& element) { _components.try_emplace(element.GetObject().InstanceId(), element); }

    engine::Ref<T> GetElement(int id) const {
        const auto found = _components.find(id);
        return found != _components.end() ? found->second : nullptr;
    }

    void Remove(int id) { _components.erase(id); }

private:
    std::unordered_map<int, engine::Ref<T>> _components;
};

/// Finds a registered component by its object, with no search. An element is found only under the
/// T it was added as, and its entry stays until it is removed. What is not there gives an unset
/// Ref.
class ComponentStorage {
public:
    template <class T>
    static void Add(T& element) {
        _storage<T>->Add(element);
    }

    /// `key` is an object, its instance id, or any of its components.
    template <class T, class Key>
    static engine::Ref<T> GetElement(const Key& key) {
        return _storage<T>->GetElement(GetId(key));
    }

    template <class T, class Key>
    static void Remove(const Key& key) {
        _storage<T>->Remove(GetId(key));
    }

private:
    static int GetId(int id) { return id; }
    static int GetId(const engine::Object& object) { return object.InstanceId(); }
    static int GetId(const engine::Component& component) { return GetId(component.GetObject()); }

    template <class T>
    static inline engine::Global<ComponentSaver<T>> _storage;
};

}  // namespace foundation
