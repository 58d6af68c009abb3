#include <cctype>

#include "Target.h"
#include "engine/console/Console.h"

/// The input is a line typed into the console of the running game.
void fuzz::Try(std::string_view input) {
    test::World& world = SharedWorld(2000, [](test::World& fresh) {
        engine::Scenes::Load("Game");
        fresh.RunFrames(5);
    });

    // A picture takes as long as a thousand other lines.
    std::string lowered(input);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    if (lowered.find("screenshot") == std::string::npos &&
        engine::Console::Execute(input).succeeded) {
        world.RunFrames();
    }
}
