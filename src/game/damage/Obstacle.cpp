/*
 * Plays a sound when the watched Damageable dies, listening to its Died event only while the
 * component is enabled.
 */
#include "game/damage/Obstacle.h"

#include "combat/damage/Damageable.h"
#include "shell/sound/SoundPlayer.h"

namespace game {

void Obstacle::Describe(engine::Type<Obstacle>& type) {
    type.Field("_damageable", &Obstacle::_damageable);
}

void Obstacle::OnEnable() {
    _damageable->Died.Add({this, &Obstacle::OnDied});
}

void Obstacle::OnDisable() {
    // The Damageable may have been destroyed before this component is disabled.
    if (_damageable) {
        _damageable->Died.Remove({this, &Obstacle::OnDied});
    }
}

void Obstacle::OnDied(combat::Damageable& /*damageable*/) {
    shell::SoundPlayer::PlaySoundFx("ObstacleDestroyed");
}

}  // namespace game
