/*
 * The command line of the playtest tool: reads the options, then either checks the assets or plays
 * a script. Errors travel as exceptions up to main, which prints them and picks the exit code. Run
 * sees to the data folder before a game is made, so that a game always gets one, given or
 * temporary.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/CommandLine.h"
#include "engine/data/Assets.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

constexpr const char* kProgram = "tricast-playtest";
// A fixed time, so that runs without --clock start alike. ParseClock also takes its length as the
// length that a time must have.
constexpr const char* kDefaultClock = "2026-01-05T12:00:00";

struct Options {
    Settings settings;
    std::string script;
    bool check = false;
};

/// A fresh folder, removed with all in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique ending over the six X's, so it needs a string of its own to
        // change.
        std::string name = std::filesystem::temp_directory_path() / "tricast-playtest-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            throw BadInput("no temporary data folder could be made; try --data-dir");
        }
        _path = name;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        // The form with an error code does not throw for a file that cannot be removed; an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

engine::WallTime ParseClock(const std::string& text) {
    using namespace std::chrono;

    std::tm fields{};
    std::istringstream stream(text);
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // std::tm counts years from 1900 and months from 0.
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // get_time accepts a day that its month lacks, such as 2026-02-30, which date.ok() refuses. It
    // also stops before trailing text and takes short fields, so the length must be 19:
    // "2026-1-5T12:00:00" has 17 characters and is refused.
    if (stream.fail() || !date.ok() || text.size() != std::string_view(kDefaultClock).size()) {
        throw BadInput(fmt::format("\"{}\" is not a time such as {}", text, kDefaultClock));
    }
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) +
           seconds(fields.tm_sec);
}

int ParseFrameRate(const std::string& text) {
    const int rate = RequireNumber<int>(text);
    if (rate < 1) {
        throw BadInput("there is at least one frame a second");
    }
    return rate;
}

// A returned number is the exit code to leave with at once; none means to go on. Defaults are set
// before Parse, so that the options given replace them. The handlers hold references to `options`,
// which outlives the parsing.
std::optional<int> ReadOptions(Options& options, int count, char** arguments) {
    using Text = const std::string&;

    Settings& settings = options.settings;
    settings.launch.development = true;
    settings.launch.simulatedClock = ParseClock(kDefaultClock);

    engine::CommandLine line(kProgram, "Plays Tricast by a script; see docs/playtest.md.");
    line.AddLaunchOptions(settings.launch, settings.screenSize);
    line.AddOption("--seed", "N", "Of the game's random source, and the monkey's",
                   [&](Text text) { settings.launch.seed = RequireNumber<std::uint64_t>(text); });
    line.AddOption("--fps", "N", "Simulated frames a second",
                   [&](Text text) { settings.framesPerSecond = ParseFrameRate(text); });
    line.AddOption("--clock", kDefaultClock, "The wall clock at the start",
                   [&](Text text) { settings.launch.simulatedClock = ParseClock(text); });
    line.AddOption("--scene", "NAME", "Start there, not in the loader",
                   [&](Text text) { settings.scene = text; });
    line.AddFlag("--check", "Load and link every asset, and run no script", options.check);
    line.AddOption("script", "FILE", "The script; - reads standard input",
                   [&](Text text) { options.script = text; });
    return line.Parse(count, arguments);
}

void CheckAssets(const Settings& settings) {
    Game game(settings);
    const std::vector<std::string> faults = engine::Assets::CheckAll();
    // Prints all the faults before throwing, so that one run shows the whole list.
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    if (!faults.empty()) {
        throw BadInput(fmt::format("faults in the assets: {}", faults.size()));
    }
    game.Quit();
}

Script ReadScript(const std::string& name) {
    if (name == "-") {
        return {std::cin, "standard input"};
    }
    std::ifstream file(name);
    // Script reads the stream to its end while being built, so the file may close on return. It
    // also reports a file that did not open.
    return {file, name};
}

void Run(Options options) {
    // Equal values are the good cases: --check with no script, or a script without --check. Both
    // together or neither differ, and throw.
    if (options.check != options.script.empty()) {
        throw BadInput("give either a script or --check; --help tells more");
    }
    // Declared outside the `if` so that the folder outlasts the game using it. It is removed when
    // an exception passes through, too.
    std::optional<TemporaryFolder> scratch;
    if (options.settings.launch.dataFolder.empty()) {
        options.settings.launch.dataFolder = scratch.emplace().Path();
    }
    if (options.check) {
        CheckAssets(options.settings);
    } else {
        ReadScript(options.script).Run(options.settings);
    }
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    try {
        playtest::Options options;
        if (const std::optional<int> exitCode = playtest::ReadOptions(options, count, arguments)) {
            return *exitCode;
        }
        playtest::Run(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", playtest::kProgram, error.what());
        // BadInput means that what the user gave is wrong, and gets the bad-usage code; other
        // exceptions give EXIT_FAILURE.
        const bool isBadInput = dynamic_cast<const playtest::BadInput*>(&error) != nullptr;
        return isBadInput ? engine::CommandLine::kBadUsageExitCode : EXIT_FAILURE;
    }
}
