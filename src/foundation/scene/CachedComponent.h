#pragma once

#include "engine/scene/Object.h"

namespace foundation {

/// An object's component, searched for when it is first needed.
template <class T>
class CachedComponent {
public:
    explicit CachedComponent(engine::Ref<engine::Object> target) : _target(target) {}

    /// Searches once only, even when that finds none.
    engine::Ref<T> Value() {
        if (!_isCached) {
            _component = _target->GetComponent<T>();
            _isCached = true;
        }
        return _component;
    }

    /// Searches again whenever the component is gone; unset when the object is.
    engine::Ref<T> SafeValue() {
        if (!_target) {
            return nullptr;
        }
        if (!_component) {
            _component = _target->GetComponent<T>();
        }
        return _component;
    }

private:
    engine::Ref<engine::Object> _target;
    engine::Ref<T> _component;
    bool _isCached = false;
};

}  // namespace foundation
