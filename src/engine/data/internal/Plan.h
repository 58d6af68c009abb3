#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/scene/Component.h"

namespace engine {

class StoreFiles;
struct ObjectPlan;

/// A component of a template or scene, with everything that the files involved say about it.
struct ComponentPlan {
    struct Statement {
        const Node* fields;
        const ObjectPlan* scope;  ///< The root of the file that made the statement.
    };

    const TypeInfo* type = nullptr;
    std::vector<Statement> statements;  ///< The innermost template's first.
    bool reset = false;
    Ref<Component> made;
};

/// An object of a template or scene, once nested templates and overrides are worked in.
struct ObjectPlan {
    /// Follows a path of names as docs/data.md tells, never leaving `scope`. Fails at `where`.
    const ObjectPlan& Follow(std::string_view path, const ObjectPlan& scope,
                             const Node& where) const;

    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    ObjectPlan* parent = nullptr;
    bool isSceneRoot = false;  ///< Stands for no object: its children are a scene's roots.
    Ref<Object> made;
};

/// Whether a key of a component's entry is an instruction to the planner instead of a field.
bool IsPlanningKey(std::string_view key);

/// Plans the template or the scene of a document.
std::unique_ptr<ObjectPlan> PlanTree(StoreFiles& files, const Node& document, std::string name);

}  // namespace engine
