#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "shell/ParseNumber.h"

namespace shell {

/// The entry that a typed word picks from a list that the console has numbered: by its place when
/// the word is an integer, else the first that `isNamed` accepts, or null. Throws for a place that
/// the list does not have.
template <class Entry, class IsNamed>
const Entry* FindListed(const std::vector<Entry>& list, std::string_view word, IsNamed isNamed) {
    if (const std::optional<int> place = ParseNumber<int>(word)) {
        if (*place < 0 || *place >= std::ssize(list)) {
            throw std::out_of_range(fmt::format("{} is outside a list of {}", *place, list.size()));
        }
        return &list[*place];
    }
    const auto found = std::ranges::find_if(list, isNamed);
    return found != list.end() ? &*found : nullptr;
}

}  // namespace shell
