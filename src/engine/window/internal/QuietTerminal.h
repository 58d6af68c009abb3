#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Discards standard error while it lives. The system's display and sound libraries print pages
/// there as SDL tries them in turn.
class QuietTerminal {
public:
    QuietTerminal() : _terminal(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int _terminal;
};

}  // namespace engine
