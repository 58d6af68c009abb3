#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Math.h"

namespace engine {

/// A program's options. It knows --help and --version by itself.
class CommandLine {
public:
    static constexpr int kBadUsageExitCode = 2;

    /// Throw from it to refuse the value.
    using Take = std::function<void(const std::string& value)>;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void AddFlag(const std::string& name, const std::string& help, bool& isGiven);
    /// A name without dashes makes it positional.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   Take take);
    /// Adds --data-dir, --assets and --size. The assets default to the project's.
    void AddLaunchOptions(LaunchOptions& launch, Vec2Int& screenSize);

    /// Gives an exit code when the program has no more to do: it has printed its help, its version
    /// or what is wrong.
    std::optional<int> Parse(int count, const char* const* arguments);

    /// Reads "540x960". Throws std::invalid_argument.
    static Vec2Int ParseScreenSize(const std::string& text);

private:
    struct Parser;

    std::unique_ptr<Parser> _parser;
};

}  // namespace engine
