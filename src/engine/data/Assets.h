#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// The resource store. docs/data.md tells how its files are written.
///
/// A path starts at the store's root and leaves ".yaml" out: "Configs/LevelsConfig",
/// "Sounds/Click.wav", "Materials/Palette#Grass". A file is read, checked and linked once.
class Assets {
public:
    /// An asset, or a template's root Object, or a component of that root. Unset when there is no
    /// such file or it holds no T. A file that is wrong, or a path that leaves the store, throws a
    /// DataError and leaves nothing loaded.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const Managed* thing = Load(path, &detail::IsA<T, Managed>);
        return Ref<T>::FromIdentity(thing != nullptr ? thing->GetIdentity() : Identity{});
    }

    /// The assets of class T that are loaded now, oldest first.
    template <class T>
    static std::vector<Ref<T>> Loaded() {
        std::vector<Ref<T>> found;
        for (const Ref<Managed>& thing : AllLoaded()) {
            if (const Ref<T> match = thing.As<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    static bool Exists(std::string_view path);

    /// Loads every asset, template and scene of the store, and gives what is wrong with them.
    static std::vector<std::string> CheckAll();

private:
    static Managed* Load(std::string_view path, bool (*accepts)(const Managed&));
    static std::vector<Ref<Managed>> AllLoaded();
};

}  // namespace engine
