#pragma once

#include "foundation/singletons/SingletonAttribute.h"
#include "foundation/singletons/SingletonUtility.h"
#include "foundation/singletons/StaticInstance.h"

namespace foundation {

/// A StaticInstance that can outlive its scene, and that takes its object with it when it is
/// destroyed and the object holds nothing else.
///
/// A subclass with a Describe of its own calls `type.Extends<SceneSingleton>()`.
template <class T>
class SceneSingleton : public StaticInstance<T> {
public:
    static void Describe(engine::Type<SceneSingleton>& type) {
        type.Annotate(SingletonAttribute());
        type.Field("_keepAlive", &SceneSingleton::_keepAlive);
    }

protected:
    SceneSingleton() = default;

    /// On creation, once registered and before AwakeOverride.
    virtual void InitializeOverride() {}
    virtual void OnDestroyOverride() {}

private:
    void InitializeInternal(T& /*instance*/) final {
        if (_keepAlive) {
            this->GetTransform().SetParent(SingletonUtility::GetSingletonContainer());
        }
        InitializeOverride();
    }

    void OnDestroyInternal() final {
        OnDestroyOverride();
        constexpr std::size_t kTransformAndThis = 2;
        engine::Object& object = this->GetObject();
        if (object.Components().size() <= kTransformAndThis &&
            object.GetTransform().ChildCount() == 0) {
            engine::Destroy(object);
        }
    }

    bool _keepAlive = false;  ///< Moves the object under the persistent container.
};

}  // namespace foundation
