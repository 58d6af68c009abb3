#pragma once

#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/data/Assets.h"

namespace engine {

/// The one asset of class T that configures a module, loaded on first use. Throws a DataError when
/// the store has none at `path`.
template <class T>
const T& SettingsAsset(std::string_view path) {
    static Global<Ref<T>> loaded;
    if (!*loaded) {
        *loaded = Assets::Load<T>(path);
    }
    if (!*loaded) {
        throw DataError(std::string(path) + ".yaml: the assets folder has no " +
                        ShortName(typeid(T)));
    }
    return **loaded;
}

}  // namespace engine
