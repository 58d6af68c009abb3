#pragma once

#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace shell {

/// Marks the audio source on this object as the scene's music, which the music switch mutes.
class BackgroundMusic : public engine::Component, public NewestInstance<BackgroundMusic> {
public:
    void SetMute(bool mute);

private:
    void OnCreate() override;
};

}  // namespace shell
