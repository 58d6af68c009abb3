#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Component;

/// The calls by name that components have scheduled; see Component::CallAfter.
class DelayedCalls {
public:
    /// Throws when the component's description has no such operation without an argument.
    static void Schedule(Component& target, std::string_view operation, float seconds);
    static bool IsPending(const Component& target, std::string_view operation);
    /// With no operation, cancels all of the component's calls.
    static void Cancel(const Component& target, std::optional<std::string_view> operation);

    static void RunDue();
};

}  // namespace engine
