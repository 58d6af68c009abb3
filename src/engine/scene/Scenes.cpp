/*
 * Opens scenes by copying their stored object trees among the roots, closes them by destroying
 * those roots, and searches what is open. Each opening gets a fresh number, which ties its roots
 * to an entry in `open`. Background loads wait in a queue, and AdvanceBackgroundLoads works on the
 * front one only: it loads a batch of files per call and in the end goes through Scenes::Load like
 * a direct call.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/internal/Store.h"
#include "engine/scene/internal/BackgroundLoads.h"
#include "engine/scene/internal/Lifecycle.h"

namespace engine {
namespace {

/// A background load is spread over a number of frames, not a time, so that a run can be repeated.
constexpr std::size_t kFramesPerLoad = 10;

// The number tells apart two openings of the same scene, which share a name.
struct OpenScene {
    int number;
    std::string name;
};

struct BackgroundLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<SceneLoad> status;
    std::vector<std::string> files;  ///< Ends with the scene's own; empty before the first frame.
    // How many of `files` are loaded, and so the index of the next one.
    std::size_t loadedCount = 0;
};

struct SceneList {
    std::vector<OpenScene> open;
    // Counting up from the persistent number means that no opened scene is ever given it.
    int lastNumber = Lifecycle::kPersistent;
    // A deque keeps references to its elements valid when one is added at the back. A callback may
    // thus queue another load while Advance still holds the front one.
    std::deque<BackgroundLoad> loads;
    Event<const std::string&> loaded;
};

Global<SceneList> scenes;

std::string PathOf(std::string_view scene) {
    return "Scenes/" + std::string(scene);
}

void CloseAll() {
    // Searched anew each time, since what is destroyed may make or take other roots.
    const auto closes = [](const Ref<Object>& root) {
        // Dying roots are passed over because DestroyNow returns at once for them. If a callback
        // of such a root opens a scene, the loop would otherwise find the same root forever.
        return !root->IsPersistent() && !Lifecycle::IsDying(*root);
    };
    const auto& roots = Lifecycle::Roots();
    for (auto next = std::ranges::find_if(roots, closes); next != roots.end();
         next = std::ranges::find_if(roots, closes)) {
        DestroyNow(*next);
    }
    scenes->open.clear();
}

/// Gives true when the load is over.
bool Advance(BackgroundLoad& load) {
    if (load.files.empty()) {
        load.files = Store::Get().ReferencesOf(PathOf(load.name));
        // The scene's own file comes last, after what it refers to. It also keeps the list from
        // being empty, so the list is built once.
        load.files.push_back(PathOf(load.name));
    }
    // Reached on the call after the last batch. While activation is held back the load stays at
    // the front, and those behind it wait.
    if (load.loadedCount == load.files.size()) {
        if (load.status->allowActivation) {
            Scenes::Load(load.name, load.mode);
            load.status->isDone = true;
            load.status->completed.Invoke();
        }
        return load.status->isDone;
    }

    // Rounds up, so that ten calls are always enough. With 25 files a batch is 3: eight calls load
    // 24, the ninth loads the last one, and the tenth opens the scene.
    const std::size_t batch = (load.files.size() + kFramesPerLoad - 1) / kFramesPerLoad;
    const std::size_t end = std::min(load.loadedCount + batch, load.files.size());
    for (; load.loadedCount < end; ++load.loadedCount) {
        Store::Get().Load(load.files[load.loadedCount]);
    }
    load.status->progress = static_cast<float>(end) / static_cast<float>(load.files.size());
    return false;
}

/// Visits the active objects of a tree in document order until `visit` gives true.
template <class Visit>
bool WalkActive(Object& object, const Visit& visit) {
    // An inactive object hides all below it, as nothing under it can be active.
    return object.IsActive() &&
           (visit(object) ||
            std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* child) {
                return WalkActive(child->GetObject(), visit);
            }));
}

template <class Visit>
void WalkActive(const Visit& visit) {
    for (const Ref<Object>& root : Lifecycle::Roots()) {
        if (WalkActive(*root, visit)) {
            return;
        }
    }
}

// Counts the transform itself and all below it, active or not.
int CountTree(const Transform& transform) {
    int count = 1;
    for (const Transform* child : transform.Children()) {
        count += CountTree(*child);
    }
    return count;
}

}  // namespace

void AdvanceBackgroundLoads() {
    if (scenes->loads.empty()) {
        return;
    }
    // Stays true if Advance throws, so a load that fails is dropped and does not block the queue.
    bool over = true;
    Guarded(nullptr, [&] { over = Advance(scenes->loads.front()); });
    if (over) {
        scenes->loads.pop_front();
    }
}

bool Scenes::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const OpenScene scene{++scenes->lastNumber, std::string(name)};
    // Comes before anything is closed, so that a scene that fails to load leaves the open ones as
    // they are. Only its number is used up.
    const Object& source = Store::Get().LoadScene(PathOf(name));
    if (mode == LoadMode::Single) {
        CloseAll();
    }
    scenes->open.push_back(scene);
    // New objects join the scene that was opened first. After an additive load that is still the
    // older one.
    Lifecycle::SetActiveScene(scenes->open.front().number);

    Remap remap;
    const auto roots = Lifecycle::Copy(source.GetTransform().Children(), nullptr, remap);
    for (const Ref<Object>& root : roots) {
        // The copies were made with the active scene's number. With scene 1 open and scene 2 being
        // added, they would otherwise count as part of scene 1.
        Lifecycle::MoveToScene(*root, scene.number);
    }
    // Comes after the move, so that OnCreate and OnEnable find every root in its proper scene.
    Lifecycle::Refresh(roots);
    scenes->loaded.Invoke(scene.name);
}

// Only queues the load. A name that does not exist shows up when its turn comes, not here.
std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
    scenes->loads.push_back({std::string(name), mode, std::make_shared<SceneLoad>()});
    return scenes->loads.back().status;
}

Event<const std::string&>& Scenes::Loaded() {
    return scenes->loaded;
}

std::vector<std::string> Scenes::OpenScenes() {
    std::vector<std::string> names;
    for (const OpenScene& scene : scenes->open) {
        names.push_back(scene.name);
    }
    return names;
}

std::vector<Ref<Object>> Scenes::RootsOf(std::string_view scene) {
    std::vector<Ref<Object>> roots = Roots();
    std::erase_if(roots, [&](const Ref<Object>& root) {
        const auto open =
            std::ranges::find(scenes->open, Lifecycle::SceneOf(*root), &OpenScene::number);
        // Persistent roots have a number that is not in the list and drop out. If a scene is open
        // twice, the roots of both openings stay.
        return open == scenes->open.end() || open->name != scene;
    });
    return roots;
}

std::vector<Ref<Object>> Scenes::Roots() {
    // Gives a copy of the list, so callers may create or destroy roots while they go through it.
    return Lifecycle::Roots();
}

Ref<Object> Scenes::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    // For "/A/B/C" the slash at the front is gone by now, so this is 1: the walk looks for a root
    // named "A", and "B/C" is looked up from there.
    const std::size_t slash = path.find('/');

    Ref<Object> found;
    WalkActive([&](Object& object) {
        Transform& start = object.GetTransform();
        if (object.Name() != path.substr(0, slash) || (fromRoot && start.Parent())) {
            return false;
        }
        const Ref<Transform> end =
            slash == std::string_view::npos ? Ref(start) : start.Find(path.substr(slash + 1));
        // The walk has checked only the starting object, so the end of the path is tested here. If
        // it fails, the search goes on with the next object of the first name.
        if (end && end->GetObject().IsActive()) {
            found = end->GetObject();
        }
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Object>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    WalkActive([&](Object& object) {
        if (object.HasTag(tag)) {
            found.emplace_back(object);
        }
        // Never stops the walk, so that every active object is looked at.
        return false;
    });
    return found;
}

int Scenes::ObjectCount() {
    int count = 0;
    for (const Ref<Object>& root : Lifecycle::Roots()) {
        count += CountTree(root->GetTransform());
    }
    return count;
}

// Within an object the first match in component order wins. Components that are disabled count as
// well.
Identity Scenes::FindComponent(bool (*accepts)(const Managed&)) {
    Identity found;
    WalkActive([&](const Object& object) {
        const auto components = object.Components();
        const auto match = std::ranges::find_if(
            components, [&](const Component* component) { return accepts(*component); });
        found = match != components.end() ? (*match)->GetIdentity() : Identity{};
        return match != components.end();
    });
    return found;
}

}  // namespace engine
