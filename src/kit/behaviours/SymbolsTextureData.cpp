/*
 * Maps characters to cells of a glyph texture. The first lookup builds the table from chars and
 * keeps it, so a later change to chars shows only after another Initialize. Building and lookup
 * must fold case alike, or letters would miss their entries.
 */
#include "kit/behaviours/SymbolsTextureData.h"

#include "engine/core/Utf8.h"
#include "foundation/text/CharExtensions.h"

namespace kit {

using foundation::CharExtensions;

namespace {

constexpr int kGridSize = 10;

}  // namespace

void SymbolsTextureData::Describe(engine::Type<SymbolsTextureData>& type) {
    type.Namespace("Sorvath.UI");
    type.Field("texture", &SymbolsTextureData::texture);
    type.Field("chars", &SymbolsTextureData::chars);
}

void SymbolsTextureData::Initialize() {
    _cells.emplace();
    std::string_view rest = chars;
    for (int index = 0; !rest.empty(); ++index) {
        const auto character = static_cast<char16_t>(engine::TakeCodePoint(rest));
        // Index 23 gives column 3 and row 10 - 1 - 2 = 7.
        const engine::Vec2 cell(index % kGridSize, kGridSize - 1 - index / kGridSize);
        _cells->try_emplace(CharExtensions::FoldCase(character), cell);
    }
}

engine::Vec2 SymbolsTextureData::GetTextureCoordinates(char16_t character) {
    if (!_cells) {
        Initialize();
    }
    const auto found = _cells->find(CharExtensions::FoldCase(character));
    return found != _cells->end() ? found->second : engine::Vec2();
}

}  // namespace kit
