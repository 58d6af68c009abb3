#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// Moves its object straight towards a point, and stops a little short. A `movePoint` other than
/// zero sets it going from the start.
class MoveToPoint : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.86f;

    static void Describe(engine::Type<MoveToPoint>& type);

    void StartMoveToPoint(engine::Vec3 point, float newSpeed, bool useLocalCoords);
    void ReturnBack(float newSpeed) { StartMoveToPoint(initPosition, newSpeed, true); }

    engine::Vec3 initPosition;  ///< Local: where it was at the start.
    engine::Vec3 movePoint;
    float speed = 5.0f;  ///< In m/s.
    bool isFinished = true;
    bool isNeedUseLocalCoords = true;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kit
