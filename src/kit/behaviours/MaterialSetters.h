#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace kit {

/// Gives renderers a material. Its reset collects those on and below its object.
class MaterialSetter : public engine::Component {
public:
    static void Describe(engine::Type<MaterialSetter>& type);

    void SetMaterial();

private:
    void OnReset() override { _renderers = GetComponentsInChildren<engine::Renderer>(); }

    engine::Ref<engine::Material> _material;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

/// The same for colliders.
class PhysicsMaterialSetter : public engine::Component {
public:
    static void Describe(engine::Type<PhysicsMaterialSetter>& type);

    void SetMaterial();

private:
    void OnReset() override { _colliders = GetComponentsInChildren<engine::Collider>(); }

    engine::Ref<engine::PhysicsMaterial> _material;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace kit
