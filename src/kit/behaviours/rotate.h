#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// Turns its object about the world's axes by so many degrees a frame, however long that is.
class rotate : public engine::Component {
public:
    static void Describe(engine::Type<rotate>& type) {
        type.Field("XSpeed", &rotate::XSpeed);
        type.Field("YSpeed", &rotate::YSpeed);
        type.Field("ZSpeed", &rotate::ZSpeed);
    }

    float XSpeed = 2.0f;
    float YSpeed = 2.0f;
    float ZSpeed = 2.0f;

private:
    void OnFrame() override {
        GetTransform().Rotate(engine::Euler(XSpeed, YSpeed, ZSpeed), engine::Space::World);
    }
};

}  // namespace kit
