/*
 * Finds the object or component that a path and a class name stand for. ReadMember takes the class
 * from the data, FindTransform follows the path, and Find picks the component on the object it
 * reaches. Check runs the same search in advance, so that a bad path is refused with its place in
 * the file. Find itself just gives null.
 */
#include "engine/animation/AnimationTarget.h"

#include <fmt/core.h>

#include "engine/data/Registry.h"

namespace engine {

namespace {

/// Counts the descendants with that name, and leaves one of them in `found`.
int CountBelow(const Transform& parent, std::string_view name, Transform*& found) {
    // Children that match are searched as well, so nested objects of one name are all counted.
    int count = 0;
    for (Transform* child : parent.Children()) {
        if (child->Name() == name) {
            found = child;
            ++count;
        }
        count += CountBelow(*child, name, found);
    }
    return count;
}

Transform* FindBelow(Transform& parent, std::string_view name) {
    if (name == ".") {
        return &parent;
    }
    Transform* found = parent.Find(name).Get();
    // A direct child wins even if deeper objects share its name. Without one, the name must be
    // unique: two hands below the root make `Hand` fail, while `LeftArm/Hand` can still work.
    return found != nullptr || CountBelow(parent, name, found) == 1 ? found : nullptr;
}

}  // namespace

std::string AnimationTarget::ReadMember(std::string_view dotted, const Node& node) {
    // Splits at the last dot, so a class name may contain dots itself.
    const std::size_t dot = dotted.rfind('.');
    if (dot == std::string_view::npos) {
        node.Fail(fmt::format("expected Class.member, not '{}'", dotted));
    }
    const std::string_view name = dotted.substr(0, dot);
    type = name == "Object" ? &TypeOf<Object>() : &Registry::Named(name, node);
    return std::string(dotted.substr(dot + 1));
}

Transform* AnimationTarget::FindTransform(Transform& root) const {
    Transform* found = &root;
    for (std::size_t start = 0; found != nullptr && start < path.size();) {
        // For `Arm/Hand` the pieces are 0 to 3 and 4 to 8, and the start of 9 then ends the loop.
        // An empty path gives the root.
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = FindBelow(*found, std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    return found;
}

Managed* AnimationTarget::Find(Transform& root) const {
    const Transform* transform = FindTransform(root);
    if (transform == nullptr) {
        return nullptr;
    }
    if (type == &TypeOf<Object>()) {
        return &transform->GetObject();
    }
    for (Component* component : transform->GetObject().Components()) {
        // Accepts a class that extends the named one. A Transform is found in this way too, which
        // the built-in tracks need.
        if (component->GetType().Is(*type)) {
            return component;
        }
    }
    return nullptr;
}

void AnimationTarget::Check(Transform& root) const {
    // Tested apart from Find, so that a wrong path and a missing component give different
    // messages.
    if (FindTransform(root) == nullptr) {
        where.Fail(fmt::format("there is no single '{}' below '{}'", path, root.Name()));
    }
    if (Find(root) == nullptr) {
        where.Fail(fmt::format("'{}' of '{}' has no {}", path, root.Name(), type->name));
    }
}

}  // namespace engine
