/*
 * Drops lines below the level, formats the rest, echoes them to the terminal if asked, and hands
 * them to the handlers of Written.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Global.h"

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Warning;
    bool echo = true;
    Event<LogLevel, std::string_view> written;
};

Global<LogState> logState;

/// Standard error as the program found it, since it is shut while the window opens.
const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);

}  // namespace

void Log::Exception(const std::exception& error, const Managed* context) {
    if (context != nullptr) {
        Error("{}: {}", context->Label(), error.what());
    } else {
        // The message goes in as an argument, so braces in it are not read as a format.
        Error("{}", error.what());
    }
}

LogLevel Log::Level() {
    return logState->level;
}

void Log::SetLevel(LogLevel level) {
    logState->level = level;
}

void Log::SetEchoToTerminal(bool echo) {
    logState->echo = echo;
}

Event<LogLevel, std::string_view>& Log::Written() {
    return logState->written;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level < logState->level) {
        return;
    }
    const std::string line = fmt::vformat(format, args);
    // Info lines skip the terminal but still reach the handlers.
    if (logState->echo && level != LogLevel::Info) {
        dprintf(terminal, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", line.c_str());
    }
    // Handlers get a view of a local string, so one that keeps the text must copy it.
    logState->written.Invoke(level, line);
}

}  // namespace engine
