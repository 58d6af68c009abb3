#pragma once

#include <string_view>
#include <vector>

#include "support/World.h"

namespace bench {

/// The templates of the shipped levels, by their position in the game. It needs a running engine.
std::vector<engine::Ref<engine::Object>> ShippedLevels();

/// The real game scene, and a player who taps steadily and cannot lose.
class Stage {
public:
    /// The right glove; the left is always that of gravity.
    enum class Glove { Fire, Ice };

    /// Opens the game scene on the level at that position, and starts play.
    void Open(int level, Glove glove = Glove::Fire);

    /// To be called before each frame. `sides` is the order of the taps, in L and R.
    void Fight(std::string_view sides);
    bool IsPlaying() const { return _isPlaying; }

    test::World& World() { return _world; }

private:
    std::size_t _frames = 0;
    bool _isPlaying = false;
    test::World _world;  ///< Last: it still raises events while it shuts down.
};

}  // namespace bench
