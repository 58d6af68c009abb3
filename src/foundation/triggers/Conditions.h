#pragma once

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace foundation {

class ICondition {
public:
    virtual ~ICondition() = default;
};

template <class T>
class GenericCondition : public engine::Record, public ICondition {
public:
    virtual bool IsMet(T data) = 0;
};

/// A test of the other collider of a contact.
class PhysicalCondition : public GenericCondition<engine::Collider&> {};

class ColliderTagCondition : public PhysicalCondition {
public:
    static void Describe(engine::Type<ColliderTagCondition>& type);

    bool IsMet(engine::Collider& other) override;

private:
    std::string _targetTag;
};

/// Refuses the first contact that meets another condition, and accepts the later ones.
class NotFirstTimeCondition : public PhysicalCondition {
public:
    static void Describe(engine::Type<NotFirstTimeCondition>& type);

    bool IsMet(engine::Collider& other) override;

private:
    std::shared_ptr<PhysicalCondition> _condition;
    bool _isFirstTime = true;
};

/// A condition that is a component.
class ConditionBase : public engine::Component {
public:
    virtual bool IsMet() = 0;
};

class IPositionCondition {
public:
    virtual ~IPositionCondition() = default;
    virtual bool IsMet(engine::Vec3 position) = 0;
};

/// Met where no solid collider of some layers is within a radius.
class FreeSphereCondition : public engine::Record, public IPositionCondition {
public:
    static void Describe(engine::Type<FreeSphereCondition>& type);

    bool IsMet(engine::Vec3 position) override;

private:
    float _radius = 0.0f;
    engine::LayerMask _layer;
};

}  // namespace foundation
