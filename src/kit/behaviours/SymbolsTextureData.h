#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace kit {

/// Says where the characters are in a texture of 10 by 10 glyphs. A letter's two cases share a
/// cell.
class SymbolsTextureData {
public:
    static void Describe(engine::Type<SymbolsTextureData>& type);

    /// Builds the table anew. Of a character that is listed twice, the first place counts.
    void Initialize();
    /// The column, and the row from the bottom; (0, 0) for a character that is not there.
    engine::Vec2 GetTextureCoordinates(char16_t character);

    engine::Ref<engine::Texture> texture;
    std::string chars;  ///< UTF-8: the glyphs in reading order.

private:
    std::optional<std::map<char16_t, engine::Vec2>> _cells;
};

}  // namespace kit
