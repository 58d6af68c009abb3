#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log. Warnings and errors also go to the terminal. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// An error line for a caught exception, naming the thing that was being called.
    static void Exception(const std::exception& error, const Managed* context = nullptr);

    /// Lines below the level are dropped unformatted. It starts at Warning.
    static LogLevel Level();
    static void SetLevel(LogLevel level);

    static void SetEchoToTerminal(bool echo);

    /// Raised for every line that is not dropped.
    static Event<LogLevel, std::string_view>& Written();

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Calls into the game: an exception is logged against `context`, and the frame goes on.
template <class Call>
void Guarded(const Managed* context, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    }
}

}  // namespace engine
