#pragma once

#include <string>

#include "foundation/actions/ActionBase.h"

namespace foundation {

/// Plays an entry of the sound library once.
class PlaySoundAction : public ActionBase {
public:
    static void Describe(engine::Type<PlaySoundAction>& type);
    void Fire() override;

private:
    std::string _clipName;
};

}  // namespace foundation
