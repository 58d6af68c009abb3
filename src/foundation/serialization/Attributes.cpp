/*
 * Splits a menu path at its slashes and takes the last piece as the type's name.
 */
#include "foundation/serialization/Attributes.h"

#include <ranges>

namespace foundation {

std::vector<std::string> AddTypeMenuAttribute::GetSplitMenuName() const {
    std::vector<std::string> pieces;
    if (MenuName.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
        return pieces;
    }
    // "/Samples//Menu Command" gives "Samples" and "Menu Command". A piece made of spaces is not
    // empty, so it stays when the path has other text.
    for (const auto piece : std::views::split(MenuName, '/')) {
        if (!piece.empty()) {
            pieces.emplace_back(piece.begin(), piece.end());
        }
    }
    return pieces;
}

std::optional<std::string> AddTypeMenuAttribute::GetTypeNameWithoutPath() const {
    const std::vector<std::string> pieces = GetSplitMenuName();
    return pieces.empty() ? std::nullopt : std::optional(pieces.back());
}

}  // namespace foundation
