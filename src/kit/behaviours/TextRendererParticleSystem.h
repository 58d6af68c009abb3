#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"
#include "kit/behaviours/SymbolsTextureData.h"

namespace kit {

/// Shows messages as particles of a system, one a character, each carrying the cell of its glyph.
///
/// A particle's `customData` is (column, row from the bottom, 0, 0) of its character's cell, as
/// `SymbolsTextureData::GetTextureCoordinates` gives it: a character that the table lacks gets the
/// cell (0, 0). Picking the glyph out of the texture by that cell is the drawing's part; the
/// engine's own particle drawing shows a particle's whole texture.
class TextRendererParticleSystem : public engine::Component {
public:
    static void Describe(engine::Type<TextRendererParticleSystem>& type);

    /// Emits the message's characters in a row along the system's x axis, centred where the
    /// first one was born, one particle's size apart. They share the first one's draw of speed,
    /// lifetime, size, turn and colour, so that the message moves and fades as one. Earlier
    /// messages stay until they run out; characters past the system's `maxParticles` are left
    /// out. Text is UTF-8.
    void DisplayMessage(const std::string& text);

private:
    void OnReset() override { _particleSystem = GetComponent<engine::ParticleSystem>(); }

    SymbolsTextureData _symbolsTextureData;
    engine::Ref<engine::ParticleSystem>
        _particleSystem;  ///< Its reset takes the one on its object.
};

}  // namespace kit
