#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The developer console without its view. ConsoleCommands fills its table.
///
/// A line is a command's name and its arguments, parted by spaces. An argument with spaces goes in
/// double quotes or, for a vector, in square brackets. "help" lists the commands.
class Console {
public:
    struct Result {
        bool succeeded = false;
        /// What the command returned, or why the line failed.
        std::string message;
    };

    struct Line {
        LogLevel level = LogLevel::Info;
        std::string text;
    };

    /// Runs a line. One that fits no command changes nothing. Never throws.
    static Result Execute(std::string_view line);

    /// The lines that were run, oldest first, with no line twice in a row.
    static std::span<const std::string> History();

    /// Adds to the output, a line at a time.
    static void Print(LogLevel level, std::string_view text);
    /// The latest of the lines run, their results and the log, oldest first. While a command runs,
    /// the log's Info lines are let through.
    static const std::deque<Line>& Output();
    /// Changes whenever Output does.
    static int OutputRevision();
};

}  // namespace engine
