#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/console/ConsoleCommands.h"

namespace engine {

/// The console's commands and parsers, and the choice among them.
class CommandTable {
public:
    static CommandTable& Get();

    void Add(detail::ConsoleCommand command);
    void AddParser(const std::type_info& type, detail::ConsoleParse parse);

    /// Runs a line and gives what the command returned. Throws, with nothing run, when the line
    /// fits no command.
    std::string Run(std::string_view line) const;

    /// A line for each command whose name starts with `prefix`, with its parameters' types.
    std::string List(std::string_view prefix) const;

private:
    std::vector<std::any> ParseArguments(const detail::ConsoleCommand& command,
                                         std::span<const std::string> words) const;

    /// By name; those that share one are in the order they are tried.
    std::map<std::string, std::vector<detail::ConsoleCommand>, std::less<>> _commands;
    std::unordered_map<std::type_index, detail::ConsoleParse> _parsers;
};

}  // namespace engine
