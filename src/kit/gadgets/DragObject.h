#pragma once

#include "engine/data/Callbacks.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"

namespace kit {

/// Lets the mouse, or a finger, drag its object over the ground. Where there is no ground under the
/// pointer, the object waits.
class DragObject : public engine::Component, public engine::IPressListener {
public:
    struct CallbackEvents {
        static void Describe(engine::Type<CallbackEvents>& type);

        engine::Callbacks<> StartDrag;
        engine::Callbacks<> EndDrag;
    };

    static void Describe(engine::Type<DragObject>& type);

private:
    void OnPressed() override;
    void OnFrame() override;
    void FollowPointer();

    engine::Vec3 _offset;       ///< From where the box meets the ground.
    engine::Vec3 _boxCastSize;  ///< Of the box that feels for the ground.
    engine::LayerMask _groundMask;
    engine::Ref<engine::RigidBody> _movingBody;
    /// The body's while it is dragged; afterwards it has none.
    engine::BodyConstraints _moveConstraints = engine::BodyConstraints::None;
    CallbackEvents _events;
    bool _isDrag = false;
};

}  // namespace kit
