#pragma once

#include <string_view>

namespace shell {

/// A number that is saved as its decimal text.
struct SavedCounter {
    /// A text that is no number counts as absent, with a warning.
    double Load() const;
    void Save(double value) const;

    std::string_view key;
    double defaultValue = 0.0;
};

}  // namespace shell
