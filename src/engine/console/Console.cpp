/*
 * Runs typed lines and keeps a transcript of the latest 200 lines of history and of output.
 * Execute remembers the line, echoes it, has CommandTable run it and prints the outcome, with a
 * std::exception turned into a failed Result. A blank line succeeds and leaves no trace.
 */
#include "engine/console/Console.h"

#include "engine/console/internal/CommandTable.h"
#include "engine/core/Global.h"

namespace engine {

namespace {

constexpr std::size_t kLinesKept = 200;

struct Transcript {
    std::vector<std::string> history;
    std::deque<Console::Line> output;
    // Counts the lines ever added, since the size of a full output no longer changes.
    int revision = 0;
};

Global<Transcript> transcript;

void Remember(std::string_view line) {
    std::vector<std::string>& history = transcript->history;
    if (history.empty() || history.back() != line) {
        history.emplace_back(line);
    }
    if (history.size() > kLinesKept) {
        history.erase(history.begin());
    }
}

Console::Result Run(std::string_view line) {
    try {
        return {.succeeded = true, .message = CommandTable::Get().Run(line)};
    } catch (const std::exception& error) {
        return {.succeeded = false, .message = error.what()};
    }
}

}  // namespace

Console::Result Console::Execute(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
        return {.succeeded = true};
    }
    Remember(line);
    Print(LogLevel::Info, fmt::format("> {}", line));

    const LogLevel usualLevel = Log::Level();
    Log::SetLevel(LogLevel::Info);
    // Run catches what a failing command throws as a std::exception, so the usual level is
    // restored after that too.
    Result result = Run(line);
    Log::SetLevel(usualLevel);

    Print(result.succeeded ? LogLevel::Info : LogLevel::Error, result.message);
    return result;
}

std::span<const std::string> Console::History() {
    return transcript->history;
}

void Console::Print(LogLevel level, std::string_view text) {
    std::deque<Line>& output = transcript->output;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Takes the newline along, which the last line may lack: "a\nb" loses 2 characters, then
        // 1.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        output.push_back({level, std::string(line)});
        if (output.size() > kLinesKept) {
            output.pop_front();
        }
        ++transcript->revision;
    }
}

const std::deque<Console::Line>& Console::Output() {
    return transcript->output;
}

int Console::OutputRevision() {
    return transcript->revision;
}

}  // namespace engine
