#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class LoadMode {
    Single,    ///< Takes the place of the open scenes; persistent objects stay.
    Additive,  ///< Joins them.
};

/// A scene on its way in. It goes on whether or not anyone keeps this.
struct SceneLoad {
    float progress = 0.0f;  ///< The share of the scene's files that is loaded, 0..1.
    /// Cleared, the loaded scene waits to be opened until this is set again.
    bool allowActivation = true;
    bool isDone = false;
    /// Raised once the scene is open. A scene that is wrong is logged, and never completes.
    Event<> completed;
};

/// The open scenes, and searches through them. A scene's name is that of its file in "Scenes/".
class Scenes {
public:
    static bool Exists(std::string_view name);

    /// Opens a scene before returning. Throws a DataError, with nothing changed, when it is wrong.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads what the scene needs over the coming frames, then opens it at the start of one.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name,
                                                       LoadMode mode = LoadMode::Single);

    /// Raised with a scene's name when its components are created and enabled, before they start.
    static Event<const std::string&>& Loaded();

    /// In the order they were opened. New root objects join the first.
    static std::vector<std::string> OpenScenes();
    static std::vector<Ref<Object>> RootsOf(std::string_view scene);
    /// Of every scene, and the persistent ones; oldest first.
    static std::vector<Ref<Object>> Roots();

    /// The first active object with that name, or at the end of that path of child names. A path
    /// that starts with "/" starts at a root.
    static Ref<Object> Find(std::string_view path);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

    /// The first component of class or interface T on an active object.
    template <class T>
    static Ref<T> FindComponent() {
        return Ref<T>::FromIdentity(FindComponent(&detail::IsA<T, Managed>));
    }

    template <class T>
    static std::vector<Ref<T>> FindAllComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& root : Roots()) {
            if (root->IsActive() || inactive == Inactive::Include) {
                const std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(inactive);
                all.insert(all.end(), found.begin(), found.end());
            }
        }
        return all;
    }

    /// How many objects there are, active or not, templates aside.
    static int ObjectCount();

private:
    static Identity FindComponent(bool (*accepts)(const Managed&));
};

}  // namespace engine
