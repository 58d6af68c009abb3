/*
 * Loads assets, object trees and scenes by path and keeps each under a key, so that a second load
 * gives the same thing. Load chooses between a class that reads raw bytes, an asset described in
 * YAML, and a tree of objects. Each of them runs inside Once, which destroys what a failed load
 * has made. A thing is entered under its key before its fields are read, so references that lead
 * back to it find it. Trees go through PlanTree, then MakeObjects, then LinkTree, so all objects
 * exist before the first reference is resolved.
 */
#include "engine/data/internal/Store.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/Global.h"
#include "engine/data/Registry.h"
#include "engine/data/internal/FileLinker.h"
#include "engine/data/internal/Plan.h"
#include "engine/scene/internal/Lifecycle.h"

namespace engine {
namespace {

Global<Store> store;

/// The asset class that reads a file of its own format, or null.
const TypeInfo* ReaderOf(std::string_view path) {
    // Every path ends with an empty extension, so classes without one are passed over. If two
    // match, the one registered first wins.
    for (const TypeInfo* type : Registry::All()) {
        if (!type->fileExtension.empty() && path.ends_with(type->fileExtension)) {
            return type;
        }
    }
    return nullptr;
}

bool IsAsset(const Node& description) {
    return description.Find("type") != nullptr || description.Find("extends") != nullptr;
}

/// Runs a class's own code on loaded data; what that throws is reported as a fault of `where`.
template <class Call>
void Blaming(const Node& where, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        // A message that already names a place in a YAML file goes on unchanged, so the innermost
        // place is the one reported.
        if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos) {
            throw;
        }
        where.Fail(error.what());
    }
}

/// An asset's description and those it extends, the most basic first.
std::vector<const Node*> Lineage(StoreFiles& files, const Node& description) {
    std::vector<const Node*> lineage{&description};
    // Each base goes in front and is asked for its own base next. If C extends B and B extends A,
    // the result is A, B, C.
    while (const Node* path = lineage.front()->Find("extends")) {
        const Node* base = &files.Follow(*path);
        if (std::ranges::find(lineage, base) != lineage.end()) {
            path->Fail("the asset '" + path->text + "' extends itself");
        }
        lineage.insert(lineage.begin(), base);
    }
    return lineage;
}

const TypeInfo& AssetType(const std::vector<const Node*>& lineage, const TypeInfo* type) {
    // The most basic description comes first, so the last type written wins, and the default
    // counts only when none is written.
    for (const Node* description : lineage) {
        if (const Node* name = description->Find("type")) {
            type = &Registry::Named(name->AsText(), *name);
        }
    }
    if (type == nullptr || type->make == nullptr) {
        lineage.back()->Fail("expected an asset with a 'type'");
    }
    // Makes an instance just to check its class; MakeAsset relies on this for its unchecked cast.
    if (dynamic_cast<const Asset*>(type->make().get()) == nullptr) {
        lineage.back()->Fail(type->name + " is no asset");
    }
    return *type;
}

// Makes the parent before its children, since they need its transform, and notes each made thing
// in the plan for LinkTree. No fields are read yet.
void MakeObjects(ObjectPlan& plan, Object* parent) {
    Object& object =
        Lifecycle::MakeObject(plan.name, parent ? &parent->GetTransform() : nullptr, true);
    plan.made = object;
    object.SetTag(plan.tag.value_or(object.Tag()));
    // Without a layer of its own an object takes its parent's, which is already set by now; a root
    // gets 0.
    object.SetLayer(plan.layer.value_or(parent != nullptr ? parent->Layer() : 0));
    object.SetActive(plan.active);
    object.GetTransform().SetLocalPosition(plan.position);
    object.GetTransform().SetLocalRotation(plan.rotation);
    object.GetTransform().SetLocalScale(plan.scale);
    for (ComponentPlan& component : plan.components) {
        component.made = Lifecycle::Attach(object, *component.type);
    }
    for (const auto& child : plan.children) {
        MakeObjects(*child, &object);
    }
}

/// Visits the components of a tree, those of the children first.
template <class Visit>
void ForEachComponent(const ObjectPlan& plan, const Visit& visit) {
    for (const auto& child : plan.children) {
        ForEachComponent(*child, visit);
    }
    for (const ComponentPlan& component : plan.components) {
        visit(plan, component);
    }
}

void ReadComponent(const ObjectPlan& object, const ComponentPlan& component) {
    const Instance instance(*component.made);
    // Statements run from the template outwards, so a later one overwrites a field. Each has its
    // own scope, because the same path can mean different objects in different documents.
    for (const auto& [fields, scope] : component.statements) {
        FileLinker linker(object, *scope);
        for (const Node& entry : fields->items) {
            if (!IsPlanningKey(entry.key)) {
                instance.type->ReadField(instance.address, entry, linker);
            }
        }
    }
}

void LinkTree(const ObjectPlan& root) {
    ForEachComponent(root, &ReadComponent);
    // A reset looks at other components, so it runs when all have their fields. Its own are then
    // read again, since they hold over what it found.
    ForEachComponent(root, [](const ObjectPlan& object, const ComponentPlan& component) {
        if (component.reset) {
            Blaming(*component.statements.back().fields,
                    [&] { Lifecycle::RunReset(*component.made); });
            ReadComponent(object, component);
        }
    });
    // Comes last, so that a class's own code sees the whole tree with its fields read and its
    // resets done. The last statement takes the blame; there is always one, as merging an entry
    // appends it.
    ForEachComponent(root, [](const ObjectPlan&, const ComponentPlan& component) {
        Blaming(*component.statements.back().fields,
                [&] { Lifecycle::RunLoaded(*component.made); });
    });
}

void CollectReferences(StoreFiles& files, const Node& node, std::set<const Node*>& seen,
                       std::set<std::string>& paths) {
    if (node.key == "template" && node.IsScalar()) {
        // A template that cannot be found is passed over here. The set of seen nodes stops repeats
        // and templates that contain each other.
        const Node* nested = StoreFiles::IsInside(node.text) ? files.Find(node.text) : nullptr;
        if (nested != nullptr && seen.insert(nested).second) {
            CollectReferences(files, *nested, seen, paths);
        }
    } else if (node.text.starts_with('$') && StoreFiles::IsInside(node.text.substr(1))) {
        // The count leaves out the '$', so "$Doors/Gate:Hinge" gives "Doors/Gate". Without a colon
        // the rest of the text is taken.
        paths.insert(node.text.substr(1, node.text.find(':') - 1));
    }
    for (const Node& item : node.items) {
        CollectReferences(files, item, seen, paths);
    }
}

}  // namespace

Store& Store::Get() {
    return *store;
}

// Gives the thing known under the key, or calls `make`, which must call Enter itself. An entry
// whose reference has become empty is made again.
template <class Make>
Managed* Store::Once(const std::string& key, Make make) {
    if (const auto known = _byKey.find(key); known != _byKey.end() && known->second) {
        return known->second.Get();
    }
    const std::size_t madeBefore = _made.size();
    try {
        return make();
    } catch (...) {
        // Newest first, this also destroys things that nested loads finished in the meantime,
        // since they may belong to the failed one.
        for (; _made.size() > madeBefore; _made.pop_back()) {
            DestroyNow(_made.back());
        }
        throw;
    }
}

// Must come before fields are read: a nested load of the same key then gets this unfinished thing
// instead of starting over without end.
void Store::Enter(const std::string& key, Managed& thing) {
    _byKey[key] = thing;
    _made.emplace_back(thing);
}

// Gives null when the store has nothing there, and also for a file of several assets, which only
// its entries can be loaded from. An entry after '#' is always treated as an asset, so without a
// type it fails rather than becoming an object.
Managed* Store::Load(std::string_view path) {
    const std::string key(path);
    return Once(key, [&]() -> Managed* {
        if (const TypeInfo* reader = ReaderOf(path)) {
            return MakeFromBytes(key, *reader);
        }
        const Node* description = _files.Find(path);
        if (description == nullptr || description->Find("assets") != nullptr) {
            return nullptr;
        }
        if (IsAsset(*description) || path.find('#') != std::string_view::npos) {
            return &MakeAsset(key, StoreFiles::NameOf(path), *description, nullptr);
        }
        return &MakeTree(key, *description);
    });
}

Object& Store::LoadScene(std::string_view path) {
    const Node* document = _files.Find(path);
    // Checked before loading, because Load would also accept a template or an asset.
    if (document == nullptr || document->Find("objects") == nullptr) {
        throw DataError(fmt::format("{}.yaml: there is no such scene", path));
    }
    return *Ref(Load(path)).As<Object>();
}

Managed& Store::LoadInPlace(const Node& description, const Wanted& wanted) {
    const std::string place = fmt::format("{}:{}", Required(description.file), description.line);
    // File and line are not enough: `[{size: 1}, {size: 2}]` puts two assets on one line. The
    // wanted class and the content tell them apart, and equal ones share one asset.
    const std::string key = place + wanted.id.name() + WriteJson(description);
    const TypeInfo* defaultType = wanted.inlineType != nullptr ? &wanted.inlineType() : nullptr;
    return *Once(key, [&] { return &MakeAsset(key, place, description, defaultType); });
}

Managed* Store::MakeFromBytes(const std::string& path, const TypeInfo& type) {
    const std::optional<std::string> bytes = StoreFiles::ReadBytes(path);
    if (!bytes) {
        return nullptr;
    }
    // The cast is unchecked, so only asset classes may claim a file extension.
    auto& asset = static_cast<Asset&>(detail::Make(type));
    asset.SetName(StoreFiles::NameOf(path));
    Enter(path, asset);
    // Raw bytes have no node to blame, so a fault reads like "Sounds/Hit.wav:1: ...".
    Blaming({.file = std::make_shared<std::string>(path), .line = 1}, [&] {
        asset.ReadFile(*bytes);
        Lifecycle::RunLoaded(asset);
    });
    return &asset;
}

Managed& Store::MakeAsset(const std::string& key, std::string name, const Node& description,
                          const TypeInfo* defaultType) {
    const std::vector<const Node*> lineage = Lineage(_files, description);
    auto& asset = static_cast<Asset&>(detail::Make(AssetType(lineage, defaultType)));
    asset.SetName(std::move(name));
    Enter(key, asset);

    const Instance instance(asset);
    FileLinker linker(asset);
    // The most basic description is read first, so those that extend it overwrite its fields.
    for (const Node* fields : lineage) {
        for (const Node& entry : fields->AsMap()) {
            if (entry.key != "type" && entry.key != "extends") {
                instance.type->ReadField(instance.address, entry, linker);
            }
        }
    }
    Blaming(description, [&] { Lifecycle::RunLoaded(asset); });
    return asset;
}

Managed& Store::MakeTree(const std::string& path, const Node& document) {
    // The plan must live until LinkTree is done, which reads its statements, scopes and made
    // things.
    const std::unique_ptr<ObjectPlan> root = PlanTree(_files, document, StoreFiles::NameOf(path));
    MakeObjects(*root, nullptr);
    Enter(path, *root->made);
    LinkTree(*root);
    return *root->made;
}

std::vector<std::string> Store::ReferencesOf(std::string_view path) {
    std::set<const Node*> seen;
    std::set<std::string> paths;
    if (const Node* document = _files.Find(path)) {
        CollectReferences(_files, *document, seen, paths);
    }
    // The set leaves the paths sorted and without duplicates; an unknown document gives an empty
    // list.
    return {paths.begin(), paths.end()};
}

// Lists the paths that Load accepts for one file. "Items.yaml" with the assets Sword and Shield
// gives "Items#Sword" and "Items#Shield"; a file that no class reads gives none.
std::vector<std::string> Store::ContentsOf(const std::string& file) {
    if (!file.ends_with(".yaml")) {
        return ReaderOf(file) != nullptr ? std::vector{file} : std::vector<std::string>();
    }
    const std::string path = file.substr(0, file.rfind('.'));
    const Node& document = Required(_files.Find(path));
    const Node* library = document.Find("assets");
    if (library == nullptr) {
        return {path};
    }
    if (document.items.size() > 1) {
        document.Fail("a file of several assets has only 'assets'");
    }
    std::vector<std::string> paths;
    for (const Node& entry : library->AsMap()) {
        paths.push_back(path + "#" + entry.key);
    }
    return paths;
}

bool Store::Exists(std::string_view path) {
    if (!StoreFiles::IsInside(path)) {
        return false;
    }
    // An entry can only be found by parsing its file. Other paths are just located on disk, so a
    // file with bad syntax still exists.
    if (path.find('#') != std::string_view::npos) {
        return _files.Find(path) != nullptr;
    }
    return StoreFiles::Locate(std::string(path) + (ReaderOf(path) ? "" : ".yaml")).has_value();
}

}  // namespace engine
