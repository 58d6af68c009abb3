/*
 * Writes a text as a row of particles. DisplayMessage decodes the text into cells, has the system
 * emit as many particles, and then overwrites the new ones with copies of the first, each moved
 * into line and given its own cell.
 */
#include "kit/behaviours/TextRendererParticleSystem.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace kit {

void TextRendererParticleSystem::Describe(engine::Type<TextRendererParticleSystem>& type) {
    type.Namespace("Sorvath.UI");
    type.Field("_symbolsTextureData", &TextRendererParticleSystem::_symbolsTextureData);
    type.Field("_particleSystem", &TextRendererParticleSystem::_particleSystem);
    type.Operation("DisplayMessage", &TextRendererParticleSystem::DisplayMessage);
}

void TextRendererParticleSystem::DisplayMessage(const std::string& text) {
    std::vector<engine::Vec2> cells;
    for (std::string_view rest = text; !rest.empty();) {
        const auto character = static_cast<char16_t>(engine::TakeCodePoint(rest));
        cells.push_back(_symbolsTextureData.GetTextureCoordinates(character));
    }
    engine::ParticleSystem& system = *_particleSystem;
    // The count before the emission marks where the new particles begin.
    const std::size_t first = system.Particles().size();
    system.Emit(static_cast<int>(cells.size()));
    const std::span<engine::Particle> added = system.Particles().subspan(first);
    // Nothing was added, so there is no front to copy, and size() - 1 below would wrap round.
    if (added.empty()) {
        return;
    }

    // Held by value, because the loop overwrites the element that it comes from.
    const engine::Particle model = added.front();
    const bool isLocal = system.space == engine::Space::Local;
    const engine::Vec3 step =
        (isLocal ? engine::kRight : system.GetTransform().Right()) * model.size;
    // Four particles of size 2 start 1.5 steps, or 3 units, before the model. Counting the
    // particles really added keeps a shortened message centred too.
    const engine::Vec3 start =
        model.position - step * (0.5f * static_cast<float>(added.size() - 1));
    for (std::size_t index = 0; index < added.size(); ++index) {
        engine::Particle& particle = added[index];
        particle = model;
        particle.position = start + step * static_cast<float>(index);
        particle.customData = engine::Vec4(cells[index], 0.0f, 0.0f);
    }
}

}  // namespace kit
