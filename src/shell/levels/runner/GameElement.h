#pragma once

#include "engine/render/Gizmos.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace shell {

/// One stretch of a runner's track. It reaches from its origin along +z.
class GameElement : public engine::Component, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<GameElement>& type);

    /// The finish point, when this is the last element.
    engine::Ref<engine::Transform> Point() const { return _point; }
    float Length() const { return _size.z; }

private:
    void OnDrawGizmos() override;

    engine::Ref<engine::Transform> _point;
    engine::Vec3 _size{10.0f, 20.0f, 10.0f};
    engine::Color _gizmosColor = engine::kWhite;
};

/// Pairs an element with the renderer of its backdrop.
class GameElementView : public engine::Component {
public:
    static void Describe(engine::Type<GameElementView>& type);

private:
    engine::Ref<engine::Renderer> _background;
    engine::Ref<GameElement> _element;
};

}  // namespace shell
