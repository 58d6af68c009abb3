#pragma once

#include <cstddef>

namespace engine {

/// How many objects, components and assets are alive, loaded or made at run time.
std::size_t ManagedCount();

}  // namespace engine
