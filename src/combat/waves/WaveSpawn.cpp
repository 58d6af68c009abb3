/*
 * Runs the waves as one routine that waits, tries to spawn and moves on. _currentWaveIndex is the
 * wave to play next, while _waveIndex follows it only when Play starts that wave.
 */
#include "combat/waves/WaveSpawn.h"

#include <utility>

namespace combat {

void WaveSpawn::Describe(engine::Type<WaveSpawn>& type) {
    type.Namespace("Orvandel.Modules.Spawning.Runtime.Custom.Waves");
    type.Extends<SpawnMode>();
    type.Field("_waves", &WaveSpawn::_waves);
    type.Field("_autoContinue", &WaveSpawn::_autoContinue);
    type.Field("_wavesOver", &WaveSpawn::_wavesOver);
    type.Operation("OnWavesOver", &WaveSpawn::OnWavesOver);
}

void WaveSpawn::Begin() {
    // Refills the count but leaves _currentEnemyIndex alone. Having spawned 2 of 5, the count is 5
    // again, and the index test in HasInstruction ends the wave after 3 more.
    _enemiesLeftToSpawn = WaveAt(_currentWaveIndex).Size();
    _fullCount = 0;
    for (const Wave& wave : Waves()) {
        _fullCount += wave.Size();
    }
    Unpause();
}

void WaveSpawn::Pause() {
    // Emptied before the stop, so when a spawn listener pauses from within Play, the handle
    // comparison there fails and that run ends.
    std::exchange(_routine, {}).Stop();
}

void WaveSpawn::Unpause() {
    if (!_routine.IsRunning()) {
        _routine = StartRoutine(Play());
    }
}

const SpawnInstruction& WaveSpawn::CurrentInstruction() const {
    return CurrentWave().Instructions.at(static_cast<std::size_t>(_currentEnemyIndex));
}

bool WaveSpawn::HasInstruction() const {
    return _enemiesLeftToSpawn > 0 && _currentEnemyIndex < CurrentWaveSize();
}

engine::Routine WaveSpawn::Play() {
    do {
        _waveIndex = _currentWaveIndex;
        while (HasInstruction()) {
            co_await engine::Seconds(CurrentInstruction().DelayToSpawn);
            // Taken after the wait, when Unpause has stored this run's handle.
            const engine::RoutineHandle self = _routine;
            SpawnInstructed();
            // The attempt can pause the waves, and its listeners can even resume them.
            if (_routine != self) {
                co_return;
            }
        }
    } while (EndWave());
}

void WaveSpawn::SpawnInstructed() {
    // A run that was started from within the wave's last spawn finds nothing left.
    if (HasInstruction() && Control->TrySpawn(CurrentInstruction().Template)) {
        --_enemiesLeftToSpawn;
        ++_currentEnemyIndex;
    }
}

bool WaveSpawn::EndWave() {
    if (IsWavesOver()) {
        OnWavesOver();
        return false;
    }
    // Prepared even without _autoContinue, so that a later Unpause starts on the next wave.
    ++_currentWaveIndex;
    _currentEnemyIndex = 0;
    _enemiesLeftToSpawn = WaveAt(_currentWaveIndex).Size();
    return _autoContinue;
}

}  // namespace combat
