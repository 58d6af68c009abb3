#pragma once

#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plans paths for its object. It never moves or turns anything: walking is up to its user.
class NavAgent final : public Component {
public:
    /// Where plans start: the point last set since the agent was enabled, else its object's
    /// position.
    Vec3 NextPosition() const;
    void SetNextPosition(Vec3 position) { _nextPosition = position; }

    /// False while disabled.
    bool IsOnMesh() const;

    /// As Navigation::PlanPath. Fails while disabled.
    bool PlanPath(Vec3 target, NavPath& path) const;

private:
    void OnDisable() override;

    std::optional<Vec3> _nextPosition;
};

}  // namespace engine
