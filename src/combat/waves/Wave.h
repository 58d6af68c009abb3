/*
 * Holds the data that a wave spawner plays: a WavesPreset asset lists waves, and each wave lists
 * its instructions in spawning order. Readers reach the waves through ILibrary, so another source
 * can replace the asset.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Object.h"

namespace combat {

struct SpawnInstruction {
    static void Describe(engine::Type<SpawnInstruction>& type) {
        type.Namespace("Grannet.Spawning.Custom");
        type.Field("Template", &SpawnInstruction::Template);
        type.Field("DelayToSpawn", &SpawnInstruction::DelayToSpawn);
    }

    engine::Ref<engine::Object> Template;
    // The first instruction of a wave waits too, and a refused spawn waits the whole delay again.
    float DelayToSpawn = 1.0f;  ///< Seconds of game time after the previous spawn.
};

struct Wave {
    static void Describe(engine::Type<Wave>& type) {
        type.Namespace("Grannet.Spawning.Custom.Waves");
        type.Field("Name", &Wave::Name);
        type.Field("Instructions", &Wave::Instructions);
    }

    int Size() const { return static_cast<int>(Instructions.size()); }

    std::string Name = "Wave 1";
    std::vector<SpawnInstruction> Instructions;
};

/// How a wave stands.
struct WaveData {
    // The const members make this a snapshot: it is filled when created and cannot be assigned to
    // afterwards.
    const int Index;
    const int AliveCount;
    const int FullCount;
};

template <class T>
class ILibrary {
public:
    virtual ~ILibrary() = default;

    // Gives a reference into the library, so the library must outlive its use.
    virtual const std::vector<T>& Elements() const = 0;
};

class WavesPreset : public engine::Asset, public ILibrary<Wave> {
public:
    static void Describe(engine::Type<WavesPreset>& type) {
        type.Namespace("Orvandel.Modules.Spawning.Runtime.Custom.Waves");
        // Registered as "Elements", without the member's underscore.
        type.Field("Elements", &WavesPreset::_elements);
    }

    const std::vector<Wave>& Elements() const override { return _elements; }

private:
    std::vector<Wave> _elements;
};

}  // namespace combat
