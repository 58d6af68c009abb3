#pragma once

#include <stdexcept>

namespace playtest {

/// The options, the script or the assets are wrong, so the game was not put to the test. Any other
/// exception means that the game failed it.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
