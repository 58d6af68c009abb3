#pragma once

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

namespace shell {

/// Gives the component class T a static `Instance`: whichever T announced itself last, which each
/// does when it is created. Unset before that and once that T is destroyed; no scene is searched.
template <class T>
class NewestInstance {
public:
    static engine::Ref<T> Instance() { return *_instance; }

protected:
    void BecomeInstance() { *_instance = static_cast<T*>(this); }

private:
    static inline engine::Global<engine::Ref<T>> _instance;
};

}  // namespace shell
