#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/data/Type.h"
#include "foundation/singletons/SingletonAttribute.h"

namespace foundation {

/// Base of a plain class whose one instance is made on first use.
template <class T>
class Singleton {
public:
    static void Describe(engine::Type<Singleton>& type) { type.Annotate(SingletonAttribute()); }

    static T& Instance() { return *_instance; }

private:
    static inline engine::Global<T> _instance;
};

/// Base of a plain class whose one instance is made elsewhere and then registered.
template <class T>
class SerializableSingleton {
public:
    static void Describe(engine::Type<SerializableSingleton>& type) {
        type.Annotate(SingletonAttribute());
    }

    static std::string className() { return engine::ShortName(typeid(T)); }

    static void RegisterInternal(std::shared_ptr<T> instance) {
        *_internalInstance = std::move(instance);
        Save(*_internalInstance);
    }

    static void InvokeRegistrationCallback(std::shared_ptr<T> instance) {
        Registered->Invoke(std::move(instance));
    }

    /// Gives none: the base knows no way to make one.
    static std::shared_ptr<T> TryCreate() { return nullptr; }

    static inline engine::Global<engine::Event<std::shared_ptr<T>>> Registered;

protected:
    SerializableSingleton() = default;

    /// Keeps nothing: the base knows no place to keep it.
    static void Save(const std::shared_ptr<T>& /*instance*/) {}

    static inline engine::Global<std::shared_ptr<T>> _internalInstance;
};

}  // namespace foundation
