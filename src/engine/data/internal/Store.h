#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/internal/StoreFiles.h"
#include "engine/scene/Component.h"

namespace engine {

struct ObjectPlan;

/// The first thing that passes the test: `thing` itself or, when it is an object, a component of
/// it.
template <class Test>
Managed* FindOn(Managed& thing, const Test& test) {
    if (test(thing)) {
        return &thing;
    }
    if (const auto* object = dynamic_cast<const Object*>(&thing)) {
        for (Component* component : object->Components()) {
            if (test(*component)) {
                return component;
            }
        }
    }
    return nullptr;
}

/// Turns the store's files into assets and dormant object trees, and keeps them.
///
/// A thing is entered under its path before its fields are read, so files may refer to each other
/// in a circle. When a load fails, all that it made is destroyed again.
class Store {
public:
    static Store& Get();

    /// An asset, or the root of a template or scene; null when the store has no such thing.
    Managed* Load(std::string_view path);
    /// The object whose children are a scene's roots. Throws when the path holds no scene.
    Object& LoadScene(std::string_view path);
    /// The asset that a map in the place of a reference describes; all who nest it share one.
    Managed& LoadInPlace(const Node& description, const Wanted& wanted);

    /// The paths that a file, and the templates nested in it, refer to.
    std::vector<std::string> ReferencesOf(std::string_view path);
    /// The path of everything that a file holds; none for a file that the engine does not read.
    std::vector<std::string> ContentsOf(const std::string& file);
    bool Exists(std::string_view path);

    /// Oldest first. Some may have been destroyed since.
    const std::vector<Ref<Managed>>& AllLoaded() const { return _made; }

private:
    template <class Make>
    Managed* Once(const std::string& key, Make make);
    void Enter(const std::string& key, Managed& thing);

    Managed* MakeFromBytes(const std::string& path, const TypeInfo& type);
    Managed& MakeAsset(const std::string& key, std::string name, const Node& description,
                       const TypeInfo* defaultType);
    Managed& MakeTree(const std::string& path, const Node& document);

    StoreFiles _files;
    std::map<std::string, Ref<Managed>, std::less<>> _byKey;
    std::vector<Ref<Managed>> _made;
};

}  // namespace engine
