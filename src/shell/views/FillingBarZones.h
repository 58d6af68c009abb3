#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace shell {

/// Parts a bar into equal zones with lines.
class FillingBarZones : public engine::Component {
public:
    static void Describe(engine::Type<FillingBarZones>& type);

    /// Replaces the lines, and gives one zone's share of the bar.
    float SetLines(int count);

private:
    engine::Ref<engine::Transform> _leftBoard;
    engine::Ref<engine::Transform> _rightBoard;
    engine::Ref<engine::Object> _lineTemplate;
    std::vector<engine::Ref<engine::Object>> _inGame;
};

}  // namespace shell
