#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/data/Assets.h"

namespace foundation {

/// Loads one asset for each class derived from T, and remembers it.
template <class T = void>
class AssetFactory;

template <>
class AssetFactory<> {
public:
    /// Unset when there is no asset at that path.
    static engine::Ref<engine::Asset> GetInstance(std::string_view path);

protected:
    /// Throws a DataError when there is no asset of that class at that path.
    static engine::Ref<engine::Asset> Load(const engine::TypeInfo& type, std::string_view path);
    [[noreturn]] static void FailToLoad(const engine::TypeInfo& type);
};

template <class T>
class AssetFactory : public AssetFactory<> {
public:
    /// The remembered asset of that class, else the one at `path`. Throws a DataError when that is
    /// missing or of another class; the next call tries again.
    static engine::Ref<T> CreateAndLoad(const engine::TypeInfo& type, std::string_view path) {
        if (const engine::Ref<T> cached = TryGetInstanceFromCache(type)) {
            return cached;
        }
        const engine::Ref<T> asset = Load(type, path).As<T>();
        if (!asset) {
            FailToLoad(type);
        }
        (*_cache)[&type] = asset;
        return asset;
    }

    /// Unset when none was loaded, or it has been destroyed since.
    static engine::Ref<T> TryGetInstanceFromCache(const engine::TypeInfo& type) {
        const auto found = _cache->find(&type);
        return found != _cache->end() ? found->second : nullptr;
    }

    using AssetFactory<>::GetInstance;

    /// The first T among all loaded assets, or unset.
    static engine::Ref<T> GetInstance() {
        const auto loaded = engine::Assets::Loaded<T>();
        return loaded.empty() ? nullptr : loaded.front();
    }

private:
    static inline engine::Global<std::unordered_map<const engine::TypeInfo*, engine::Ref<T>>>
        _cache;
};

}  // namespace foundation
