#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Lets its object outlive the scene.
class PersistentObject : public engine::Component {
private:
    void OnCreate() override { GetObject().MakePersistent(); }
};

}  // namespace foundation
