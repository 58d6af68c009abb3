#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/scene/Transform.h"

namespace foundation {

class SingletonUtility {
public:
    static constexpr std::string_view RootSingletonName = "Singletons";

    /// The root object of that name, found or made, which from then on outlives every scene.
    static engine::Transform& GetSingletonContainer();
    static engine::Transform& GetOrCreateSingletonChildObject(std::string_view childName);

    /// The one T of this run. The first call makes it with `creator`, which gives a pointer to it,
    /// shared or unique.
    template <class T, class Creator>
    static T& GetInstance(Creator creator) {
        std::shared_ptr<T>& instance = *Instances<T>;
        if (!instance) {
            instance = creator();
        }
        return engine::Required(instance);
    }

private:
    template <class T>
    static inline engine::Global<std::shared_ptr<T>> Instances;
};

}  // namespace foundation
