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

    engine::Ref<engine::Transform> LeftBoard;
    engine::Ref<engine::Transform> RightBoard;
    engine::Ref<engine::Object> lineTemplate;
    std::vector<engine::Ref<engine::Object>> inGame;  ///< The lines that SetLines made.
};

}  // namespace shell
