/*
 * Holds the console's commands and parsers and runs typed lines against them. Run splits a line
 * into words, looks up the first as a name and tries that name's overloads in stored order until
 * one accepts the other words. Add keeps the overloads sorted by their number of text parameters,
 * so the first that fits is also the most specific. A line that fits nothing is reported by
 * throwing.
 */
#include "engine/console/internal/CommandTable.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Global.h"

namespace engine {

using detail::ConsoleCommand;
using detail::ConsoleParameter;

namespace {

Global<CommandTable> table;

/// Takes the word that `rest` starts with. Quotes are dropped and brackets kept.
std::string TakeWord(std::string_view& rest) {
    // `rest` must not be empty; SplitWords ensures it by first removing the blanks in front.
    const char opening = rest.front();
    std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    if (opening == '"' || opening == '[') {
        end = rest.find(opening == '"' ? '"' : ']', 1);
        if (end == std::string_view::npos) {
            throw std::invalid_argument(fmt::format("a {} is never closed", opening));
        }
        // Steps past the closing mark, so that `end` covers both marks. For "a b" in quotes the
        // closing one is at 4, `end` becomes 5, and the word is the 3 characters from 1 on. An
        // empty pair of quotes gives an empty word.
        ++end;
    }
    const std::string_view word = opening == '"' ? rest.substr(1, end - 2) : rest.substr(0, end);
    rest.remove_prefix(end);
    return std::string(word);
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = 0;
         (start = line.find_first_not_of(" \t")) != std::string_view::npos;) {
        line.remove_prefix(start);
        words.push_back(TakeWord(line));
    }
    return words;
}

std::string Signature(const ConsoleCommand& command) {
    std::string signature = command.name;
    for (const ConsoleParameter& parameter : command.parameters) {
        signature += " (" + parameter.typeName + ")";
    }
    return signature;
}

/// A text parameter takes any word, so the commands with fewer of them must be tried first.
std::ptrdiff_t TextParameterCount(const ConsoleCommand& command) {
    return std::ranges::count_if(command.parameters, [](const ConsoleParameter& parameter) {
        return *parameter.type == typeid(std::string);
    });
}

}  // namespace

void detail::AddConsoleCommand(ConsoleCommand command) {
    table->Add(std::move(command));
}

void detail::AddConsoleParser(const std::type_info& type, ConsoleParse parse) {
    table->AddParser(type, std::move(parse));
}

CommandTable& CommandTable::Get() {
    return *table;
}

void CommandTable::Add(ConsoleCommand command) {
    std::vector<ConsoleCommand>& overloads = _commands[command.name];
    // An overload with the same name and parameter types is dropped, so the first one added stays.
    if (std::ranges::count(overloads, Signature(command), Signature) == 0) {
        // Goes behind those with an equal count, so equals are tried in the order they were added.
        // Among counts 0, 1, 1, a new 0 becomes the second and a new 1 the last.
        const auto place = std::ranges::upper_bound(overloads, TextParameterCount(command), {},
                                                    TextParameterCount);
        overloads.insert(place, std::move(command));
    }
}

void CommandTable::AddParser(const std::type_info& type, detail::ConsoleParse parse) {
    // A later parser for the same type replaces the earlier one.
    _parsers[type] = std::move(parse);
}

std::string CommandTable::Run(std::string_view line) const {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return {};
    }
    const auto found = _commands.find(words.front());
    if (found == _commands.end()) {
        throw std::invalid_argument(
            fmt::format("there is no command \"{}\"; \"help\" lists them", words.front()));
    }
    std::string refusals;
    for (const ConsoleCommand& command : found->second) {
        std::vector<std::any> arguments;
        // Only the parsing is tried. An exception from the command itself leaves Run, as its work
        // may be half done and another overload must not run after it.
        try {
            arguments = ParseArguments(command, std::span(words).subspan(1));
        } catch (const std::exception& error) {
            refusals += fmt::format("{}{}: {}", refusals.empty() ? "" : "\n", Signature(command),
                                    error.what());
            continue;
        }
        return command.run(arguments);
    }
    // Reached when no overload took the words; the message has an entry for each, with its
    // signature and its reason.
    throw std::invalid_argument(refusals);
}

std::string CommandTable::List(std::string_view prefix) const {
    std::string list;
    for (const auto& [name, overloads] : _commands) {
        if (name.starts_with(prefix)) {
            for (const ConsoleCommand& command : overloads) {
                list += (list.empty() ? "" : "\n") + Signature(command);
            }
        }
    }
    return list;
}

std::vector<std::any> CommandTable::ParseArguments(const ConsoleCommand& command,
                                                   std::span<const std::string> words) const {
    if (words.size() != command.parameters.size()) {
        throw std::invalid_argument(
            words.size() < command.parameters.size() ? "too few arguments" : "too many arguments");
    }
    std::vector<std::any> arguments;
    for (const ConsoleParameter& parameter : command.parameters) {
        // One argument is added per turn, so their number is also the index of the next word. The
        // check above keeps it in range.
        const std::string& word = words[arguments.size()];
        // Looked up at every run, so a custom parser also serves commands that were added before
        // it.
        const auto custom = _parsers.find(*parameter.type);
        arguments.push_back(custom != _parsers.end() ? custom->second(word)
                                                     : parameter.parse(word));
    }
    return arguments;
}

}  // namespace engine
