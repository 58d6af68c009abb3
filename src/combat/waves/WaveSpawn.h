#pragma once

#include "combat/spawning/SpawnMode.h"
#include "combat/waves/Wave.h"
#include "foundation/serialization/InterfaceReference.h"

namespace combat {

/// Plays a library of waves: each instruction after its delay, and at most one a frame. While the
/// container is full, it waits that delay again and again.
class WaveSpawn : public SpawnMode {
public:
    static void Describe(engine::Type<WaveSpawn>& type);

    /// Goes on from the wave and the instruction that were reached; it does not start over.
    void Begin() override;
    void Complete() override { Pause(); }
    void Pause() override;
    /// The pending instruction waits its full delay. Changes nothing while the waves are running.
    void Unpause() override;

    void OnWavesOver() { _wavesOver.Invoke(); }

    const std::vector<Wave>& Waves() const { return _waves.Value()->Elements(); }
    int WavesCount() const { return static_cast<int>(Waves().size()); }
    /// Between two waves, this is still the one that has ended.
    int WaveIndex() const { return _waveIndex; }
    const Wave& CurrentWave() const { return WaveAt(_waveIndex); }
    int CurrentWaveSize() const { return CurrentWave().Size(); }
    const SpawnInstruction& CurrentInstruction() const;
    /// Whether the last wave has been reached; it may still be spawning.
    bool IsWavesOver() const { return _currentWaveIndex >= WavesCount() - 1; }
    /// The instructions of all waves together, from Begin on.
    int FullCount() const { return _fullCount; }

private:
    const Wave& WaveAt(int index) const { return Waves().at(static_cast<std::size_t>(index)); }
    bool HasInstruction() const;
    engine::Routine Play();
    void SpawnInstructed();
    /// Whether the next wave follows at once.
    bool EndWave();

    foundation::InterfaceReference<ILibrary<Wave>> _waves;
    bool _autoContinue = false;  ///< Otherwise each further wave waits for Unpause.
    engine::Callbacks<> _wavesOver;
    int _fullCount = 0;
    int _waveIndex = 0;
    int _currentEnemyIndex = 0;
    int _currentWaveIndex = 0;
    int _enemiesLeftToSpawn = 0;
    engine::RoutineHandle _routine;  ///< Empty while paused.
};

}  // namespace combat
