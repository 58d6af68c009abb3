#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// A developer's aid. A click on a mesh marks the two edges of its bounds in line with that point,
/// across and along by turns, and logs how far off they are.
class MeshBoundsTest : public engine::Component {
public:
    static void Describe(engine::Type<MeshBoundsTest>& type);

    engine::Ref<engine::Transform> marker1;
    engine::Ref<engine::Transform> marker2;
    int clickCount = 0;  ///< 0 when the next click marks along x, else along z.

    // Nothing reads these.
    float localXExtent = 0.0f;
    float localYExtent = 0.0f;

private:
    void OnStart() override;
    void OnFrame() override;
    void MarkEdges(const engine::Transform& object, engine::Vec3 point);
};

}  // namespace kit
