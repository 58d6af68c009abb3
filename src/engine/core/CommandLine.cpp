/*
 * Reads a program's arguments through CLI11. Options are added first, each with a variable or
 * callback to receive its value; Parse then fills them in and turns the library's exceptions into
 * an exit code. What the options refer to must outlive Parse.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace engine {

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<Parser>(description, program)) {
    _parser->set_version_flag("--version", fmt::format("{} {}", program, Application::Version()));
}

// Defined here, where Parser is complete, since the unique_ptr has to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isGiven) {
    _parser->add_flag(name, isGiven, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName,
                            const std::string& help, Take take) {
    // Parse catches only CLI11's own errors, so whatever `take` throws is rethrown as one, under
    // the option's name.
    const auto takeOrRefuse = [name, take = std::move(take)](const std::string& value) {
        try {
            take(value);
        } catch (const std::exception& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    _parser->add_option_function<std::string>(name, takeOrRefuse, help)->option_text(valueName);
}

void CommandLine::AddLaunchOptions(LaunchOptions& launch, Vec2Int& screenSize) {
    AddOption("--data-dir", "DIR", "Where saves are kept",
              [&launch](const std::string& folder) { launch.dataFolder = folder; });

    // Stands when --assets is not given; otherwise takeFolders replaces it whole.
    launch.assetFolders = {Application::DefaultAssetFolder()};
    const auto takeFolders = [&launch](const std::vector<std::string>& folders) {
        launch.assetFolders.assign(folders.begin(), folders.end());
    };
    // Each --assets takes one folder, so a positional argument after it is not swallowed;
    // `--assets a --assets b` gives a, then b.
    _parser
        ->add_option_function<std::vector<std::string>>(
            "--assets", takeFolders, "The assets; of several folders, the earlier hides the later")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");

    AddOption("--size", "WxH", "The screen in pixels",
              [&screenSize](const std::string& text) { screenSize = ParseScreenSize(text); });
}

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
    try {
        _parser->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as errors with code 0. The call to exit prints the text for
        // either case.
        return _parser->exit(error) == 0 ? 0 : kBadUsageExitCode;
    }
}

Vec2Int CommandLine::ParseScreenSize(const std::string& text) {
    constexpr int kLongestSide = 8192;

    Vec2Int size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // Both numbers must use up the text: in "540x960" the first stops at the x and the second at
    // the end, while "540x960px" is refused.
    const bool isWhole = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    // Clamping changes a side outside 1..8192, so 0x960 is refused.
    if (!isWhole || size != glm::clamp(size, 1, kLongestSide)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size such as 540x960, up to {}", text, kLongestSide));
    }
    return size;
}

}  // namespace engine
