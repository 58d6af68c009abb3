#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace shell {

/// A bar of points out of a maximum, which hides when none are left.
class Progressbar : public engine::Component {
public:
    /// For SetupProgressbar: as many points as the maximum.
    static constexpr float kFull = -1.0f;

    static void Describe(engine::Type<Progressbar>& type);

    /// Does nothing at all unless the maximum differs from the one it has.
    void SetupProgressbar(float maximum, float points = kFull);
    void UpdateProgressbar(float points);

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Object> barBg;
    float maxPoints = 0.0f;
    float curPoints = 0.0f;
};

}  // namespace shell
