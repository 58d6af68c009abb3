#pragma once

#include <string>
#include <vector>

namespace foundation {

/// An annotation on the singleton bases, which marks every class that extends one.
struct SingletonAttribute {
    /// The short names of the registered classes that are marked.
    static std::vector<std::string> GetListOfSingletonClassNames();
};

}  // namespace foundation
