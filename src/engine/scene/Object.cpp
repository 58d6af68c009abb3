/*
 * Holds the parts of Object that reach beyond its own fields. Changes to its state set a flag here
 * and hand over to Lifecycle, which updates the tree and runs the callbacks. Searches walk the
 * tree directly and run none.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Layers.h"
#include "engine/scene/internal/Lifecycle.h"

namespace engine {

// The one instantiation that the extern declaration in the header refers to.
template const ValueType& ValueTypeOf<Ref<Object>>();

void Object::Describe(Type<Object>& type) {
    type.Field("active", &Object::_activeSelf, &Object::RefreshActive);
    type.Operation("SetActive", &Object::SetActive);
    type.Operation("Destroy", &Object::DestroySelf);
}

Ref<Object> Object::Create(std::string name, Ref<Transform> parent) {
    // A child of a template becomes part of that template and stays dormant.
    const bool isTemplate = parent && parent->GetObject().IsTemplate();
    Object& object = Lifecycle::MakeObject(std::move(name), parent.Get(), isTemplate);
    object.RefreshActive();
    return object;
}

std::string Object::Label() const {
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->GetObject().Label() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("There is no layer " + std::to_string(layer));
    }
    // Setting the same layer again notifies nobody. Objects below keep their own layer, though
    // their components are told too.
    if (std::exchange(_layer, layer) != layer) {
        Lifecycle::NotifyHierarchyChanged(*this);
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActive();
    }
}

void Object::MakePersistent() {
    // The mark goes on the root, the only place where the scene number counts.
    Lifecycle::MoveToScene(_transform->Root().GetObject(), Lifecycle::kPersistent);
}

bool Object::IsPersistent() const {
    return _transform->Root().GetObject()._scene == Lifecycle::kPersistent;
}

Component& Object::AddComponent(const TypeInfo& type) {
    if (!type.Is(TypeOf<Component>()) || type.Is(TypeOf<Transform>())) {
        throw std::logic_error(type.name + " cannot be added to an object");
    }
    Component& component = Lifecycle::Attach(*this, type);
    // On an inactive object this creates nothing; OnCreate then waits until the object becomes
    // active.
    Lifecycle::Refresh(component);
    return component;
}

// With `all` set, matches are collected and the result stays empty, so the walk is never cut
// short. Without it, a slot other than 0 ends the search.
Identity Object::Search(Test test, Scope scope, Inactive inactive,
                        std::vector<Identity>* all) const {
    for (const Component* component : _components) {
        if (test(*component)) {
            if (all == nullptr) {
                return component->GetIdentity();
            }
            all->push_back(component->GetIdentity());
        }
    }

    if (scope == Scope::Parents && _transform->Parent()) {
        return _transform->Parent()->GetObject().Search(test, scope, inactive, all);
    }
    if (scope == Scope::Children) {
        for (const Transform* child : _transform->Children()) {
            const Object& below = child->GetObject();
            // Tests the child's own flag, not whether it is active in the scene, so that a search
            // inside a template or a switched-off tree still finds the children that are on.
            if (below._activeSelf || inactive == Inactive::Include) {
                if (const Identity found = below.Search(test, scope, inactive, all);
                    found.slot != 0) {
                    return found;
                }
            }
        }
    }
    return {};
}

void Object::RefreshActive() {
    Lifecycle::Refresh(*this);
}

void Object::DestroySelf() {
    // Puts the end off until DestroyDue, unlike DestroyNow.
    Destroy(this);
}

void Object::TearDown() {
    Lifecycle::TearDownObject(*this);
}

}  // namespace engine
