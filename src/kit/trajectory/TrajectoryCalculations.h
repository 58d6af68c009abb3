#pragma once

#include <optional>
#include <vector>

#include "kit/trajectory/TrajectoryConfig.h"

namespace kit {

/// Works out where a thrown body will fly, as points a fixed time apart.
class TrajectoryCalculationBase {
public:
    struct Result {
        /// Those that a calculation does not reach keep what an earlier one wrote.
        std::vector<engine::Vec3> Points;
        std::optional<engine::Vec3> FirstCollisionPoint;
        /// The last point that was written, when the path ended early.
        std::optional<int> SecondCollisionPointIndex;
    };

    TrajectoryCalculationBase();
    virtual ~TrajectoryCalculationBase() = default;

    /// `source` is the template of the body. The next calculation overwrites the result.
    const Result& ShowTrajectory(engine::Ref<engine::Object> source, engine::Vec3 origin,
                                 engine::Vec3 speed, engine::Vec3 angularVelocity);
    const Result& GetResult() const { return _result; }

    const engine::Ref<TrajectoryConfig> Config = TrajectoryConfig::Instance();

protected:
    virtual void UpdateTrajectory(engine::Ref<engine::Object> source, engine::Vec3 origin,
                                  engine::Vec3 speed, engine::Vec3 angularVelocity) = 0;

    Result _result;
};

/// Follows a point under gravity. It bounces off the first solid that it meets, losing no speed,
/// and ends at the second. Its first two points are both the origin.
class MathCalculation : public TrajectoryCalculationBase {
private:
    void UpdateTrajectory(engine::Ref<engine::Object> source, engine::Vec3 origin,
                          engine::Vec3 speed, engine::Vec3 angularVelocity) override;
};

/// Throws a real copy and steps the whole scene, once for each point: for occasional use. Only the
/// bodies with a PhysicCalculatedBody are put back afterwards. It reports no first collision.
class PhysicCalculation : public TrajectoryCalculationBase {
private:
    void UpdateTrajectory(engine::Ref<engine::Object> source, engine::Vec3 origin,
                          engine::Vec3 speed, engine::Vec3 angularVelocity) override;
};

}  // namespace kit
