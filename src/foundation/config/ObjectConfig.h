#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/data/Asset.h"

namespace foundation {

/// Base of a configuration: the one asset "Configs/" + its class's name.
///
///     class LevelsConfig : public foundation::ObjectConfig<LevelsConfig> { ... };
///     LevelsConfig::Instance()->Main
///
/// `ObjectConfig<>` is the base of them all, and of one that is reached by reference only. The
/// console lists a configuration once ObjectConfigLocator has its name.
template <class T = void>
class ObjectConfig;

template <>
class ObjectConfig<> : public engine::Asset {
public:
    /// Throws a DataError when the asset is missing or of another class; the next call tries again.
    static engine::Ref<ObjectConfig> GetConfig(const engine::TypeInfo& type);

protected:
    ObjectConfig() = default;
};

template <class T>
class ObjectConfig : public ObjectConfig<> {
public:
    /// Loaded on first use, and again if it has been destroyed. Never unset: it throws instead.
    static engine::Ref<T> Instance() {
        if (!*_internalInstance) {
            *_internalInstance = GetConfig();
        }
        return *_internalInstance;
    }

    static engine::Ref<T> GetConfig() {
        return ObjectConfig<>::GetConfig(engine::TypeOf<T>()).template As<T>();
    }

protected:
    ObjectConfig() = default;

private:
    static inline engine::Global<engine::Ref<T>> _internalInstance;
};

/// An annotation: the title and place of a configuration class in a tool's listing.
struct ConfigAttribute {
    std::string Name;
    int Order = 0;
};

/// Something that sets itself up from a configuration.
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void SetupFromConfig() = 0;
};

}  // namespace foundation
