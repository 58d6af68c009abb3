/*
 * Works a scene or template document into a tree of ObjectPlans, before any object is made.
 * PlanTree starts a Planner, which expands an object's template first and then lays the object's
 * own keys over it, so the outer description wins. Component fields are not read here:
 * ComponentMerger picks the component that an entry changes and appends the entry, with the scope
 * for its paths, to that component's statements. The plans point into the parsed documents and at
 * one another, so both must outlive the reading of the fields.
 */
#include "engine/data/internal/Plan.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/Registry.h"
#include "engine/data/internal/StoreFiles.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Templates that each nest several of the next grow exponentially.
constexpr int kMostObjects = 50'000;

// Goes through the whole subtree, also below a match, so that Descend can tell one object from
// several.
void CollectNamed(const ObjectPlan& above, std::string_view name,
                  std::vector<const ObjectPlan*>& found) {
    for (const auto& child : above.children) {
        if (child->name == name) {
            found.push_back(child.get());
        }
        CollectNamed(*child, name, found);
    }
}

// A direct child wins at once, and the first one if several share the name. Only without such a
// child may the name stand for a deeper object, and then it must be the only one in the subtree.
const ObjectPlan& Descend(const ObjectPlan& above, std::string_view name, const Node& where) {
    for (const auto& child : above.children) {
        if (child->name == name) {
            return *child;
        }
    }
    std::vector<const ObjectPlan*> found;
    CollectNamed(above, name, found);
    if (found.size() != 1) {
        where.Fail(fmt::format("'{}' has {} object '{}' below it", above.name,
                               found.empty() ? "no" : "more than one", name));
    }
    return *found.front();
}

bool Flag(const Node& fields, std::string_view key) {
    const Node* flag = fields.Find(key);
    return flag != nullptr && FromNode<bool>(*flag);
}

const TypeInfo& ComponentType(std::string_view name, const Node& where) {
    const TypeInfo& type = Registry::Named(name, where);
    // A Transform is refused because an object's place is set by its own position, rotation and
    // scale keys.
    if (!type.Is(TypeOf<Component>()) || type.Is(TypeOf<Transform>()) || type.make == nullptr) {
        where.Fail(type.name + " is no component that can be placed");
    }
    return type;
}

/// Works a list of component entries into an object's plan.
class ComponentMerger {
public:
    // Components present now are the inherited ones. Those appended later lie beyond the end of
    // _taken and are never matched, so with one inherited Light, a list with two Light entries
    // changes that one and adds a second.
    explicit ComponentMerger(ObjectPlan& plan)
        : _components(plan.components), _taken(plan.components.size()) {}

    void Merge(const Node& entry, const ObjectPlan& scope) {
        if (!entry.IsScalar() && entry.AsMap().size() != 1) {
            entry.Fail("expected 'Class: {fields}'; are its fields indented enough?");
        }
        // A bare class name is its own field node: a scalar has no entries, so the lookups below
        // find nothing.
        const Node& fields = entry.IsScalar() ? entry : entry.items.front();
        const TypeInfo& type = ComponentType(entry.IsScalar() ? entry.text : fields.key, entry);
        if (!entry.IsScalar()) {
            // Called only for its failure when the fields are neither a map nor null.
            fields.AsMap();
        }

        ComponentPlan& component = Choose(type, fields);
        // A replaced component gets the new class but keeps its earlier statements, so fields set
        // for the base class are still read into the class that extends it.
        component.type = &type;
        component.statements.push_back({&fields, &scope});
        // Changed only when written, so `reset: false` can switch off an inherited reset and
        // silence leaves it alone.
        if (fields.Find("reset") != nullptr) {
            component.reset = Flag(fields, "reset");
        }
    }

private:
    // The result may refer to a freshly appended element, so it holds only until the next entry is
    // merged.
    ComponentPlan& Choose(const TypeInfo& type, const Node& fields) {
        if (const Node* replaces = fields.Find("replaces")) {
            const TypeInfo& base = Registry::Named(replaces->AsText(), *replaces);
            ComponentPlan* replaced = TakeInherited(base);
            if (replaced == nullptr || !type.Is(base)) {
                replaces->Fail(
                    fmt::format("no inherited {} that {} extends", base.name, type.name));
            }
            return *replaced;
        }
        ComponentPlan* inherited = Flag(fields, "add") ? nullptr : TakeInherited(type);
        return inherited != nullptr ? *inherited : _components.emplace_back();
    }

    /// The first inherited component of that class that no entry of this list has changed yet.
    ComponentPlan* TakeInherited(const TypeInfo& type) {
        for (std::size_t index = 0; index < _taken.size(); ++index) {
            // The class must be exactly the same; a component of an extending class is not taken.
            if (!_taken[index] && _components[index].type == &type) {
                _taken[index] = true;
                return &_components[index];
            }
        }
        return nullptr;
    }

    std::vector<ComponentPlan>& _components;
    std::vector<bool> _taken;
};

class Planner {
public:
    explicit Planner(StoreFiles& files) : _files(files) {}

    // The template is its own scope, so paths written in it cannot reach the object that uses it.
    // Without a name in this very document the object takes the given one, even if a nested
    // template had set another.
    void PlanTemplate(ObjectPlan& plan, const Node& document, std::string name) {
        _nesting.push_back(&document);
        PlanObject(plan, document, plan);
        _nesting.pop_back();
        if (document.Find("name") == nullptr) {
            plan.name = std::move(name);
        }
    }

    void PlanChildren(ObjectPlan& plan, const Node& list, const ObjectPlan& scope) {
        for (const Node& entry : list.AsList()) {
            // One count serves the whole tree, and a template's children count again at each use.
            if (++_objectCount > kMostObjects) {
                entry.Fail("too many objects");
            }
            // Each child has its own allocation, so the parent and scope pointers stay good while
            // the list grows.
            ObjectPlan& child = *plan.children.emplace_back(std::make_unique<ObjectPlan>());
            child.parent = &plan;
            PlanObject(child, entry, scope);
        }
    }

private:
    void PlanObject(ObjectPlan& plan, const Node& description, const ObjectPlan& scope) {
        if (const Node* path = description.Find("template")) {
            const Node& document = _files.Follow(*path);
            // Comparing addresses is enough, since StoreFiles hands out the same parsed node for
            // the same path.
            if (std::ranges::find(_nesting, &document) != _nesting.end()) {
                path->Fail("the template '" + path->text + "' contains itself");
            }
            PlanTemplate(plan, document, StoreFiles::NameOf(path->text));
        }
        // The object's own keys come after the template's and keep the outer scope, because their
        // paths were written in the outer document.
        Change(plan, description, scope);
    }

    void Change(ObjectPlan& plan, const Node& description, const ObjectPlan& scope) {
        // Overrides come first, so that their paths mean only what came with the template.
        if (const Node* overrides = description.Find("overrides")) {
            for (const Node& entry : overrides->AsMap()) {
                if (const Node* path = entry.Find("template")) {
                    path->Fail("an override cannot change an object's template");
                }
                // The plan is both start and scope, so an override's path cannot climb out of the
                // object. The entry's own paths still use the outer scope.
                Change(const_cast<ObjectPlan&>(plan.Follow(entry.key, plan, entry)), entry, scope);
            }
        }
        for (const Node& entry : description.AsMap()) {
            if (entry.key == "components") {
                // A new merger for each list makes everything from earlier descriptions count as
                // inherited.
                ComponentMerger merger(plan);
                for (const Node& component : entry.AsList()) {
                    merger.Merge(component, scope);
                }
            } else if (entry.key == "children") {
                PlanChildren(plan, entry, scope);
            } else if (entry.key != "template" && entry.key != "overrides") {
                SetProperty(plan, entry);
            }
        }
    }

    static void SetProperty(ObjectPlan& plan, const Node& entry) {
        if (entry.key == "name") {
            plan.name = entry.AsText();
        } else if (entry.key == "tag") {
            plan.tag = entry.AsText();
        } else if (entry.key == "layer") {
            plan.layer = ReadLayer(entry);
        } else if (entry.key == "active") {
            plan.active = FromNode<bool>(entry);
        } else if (entry.key == "position") {
            plan.position = FromNode<Vec3>(entry);
        } else if (entry.key == "rotation") {
            plan.rotation = FromNode<Quat>(entry);
        } else if (entry.key == "scale") {
            plan.scale = FromNode<Vec3>(entry);
        } else {
            entry.Fail("an object has no such key");
        }
    }

    StoreFiles& _files;
    std::vector<const Node*> _nesting;
    int _objectCount = 0;
};

}  // namespace

// Walks the path step by step from this object, or from the scope when it starts with a slash.
// "../Door" goes to the parent and then down to Door; "/Door/Handle" skips the empty first step
// and descends twice from the scope.
const ObjectPlan& ObjectPlan::Follow(std::string_view path, const ObjectPlan& scope,
                                     const Node& where) const {
    const ObjectPlan* at = path.starts_with('/') ? &scope : this;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped at what is left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            if (at == &scope) {
                where.Fail("the path leaves its template");
            }
            at = at->parent;
        } else if (step != "." && !step.empty()) {
            at = &Descend(*at, step, where);
        }
    }
    // Checked only at the end, so a top-level object may pass through the scene root to reach a
    // sibling, but ".." alone fails.
    if (at->isSceneRoot) {
        where.Fail("the path names no object");
    }
    return *at;
}

// These keys steer ComponentMerger and are not fields of the class, so whoever reads the
// statements must skip them.
bool IsPlanningKey(std::string_view key) {
    return key == "reset" || key == "add" || key == "replaces";
}

// The key 'objects' makes the document a scene, whose root only holds the others; anything else is
// planned as a template. A new Planner starts the object count and the nesting from zero.
std::unique_ptr<ObjectPlan> PlanTree(StoreFiles& files, const Node& document, std::string name) {
    auto root = std::make_unique<ObjectPlan>();
    if (const Node* objects = document.Find("objects")) {
        if (document.items.size() > 1) {
            document.Fail("a scene has only 'objects'");
        }
        root->name = std::move(name);
        root->isSceneRoot = true;
        Planner(files).PlanChildren(*root, *objects, *root);
    } else {
        Planner(files).PlanTemplate(*root, document, std::move(name));
    }
    return root;
}

}  // namespace engine
