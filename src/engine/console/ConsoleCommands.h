#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/console/ConsoleValue.h"

namespace engine {

namespace detail {

struct ConsoleParameter {
    const std::type_info* type;
    std::string typeName;
    std::any (*parse)(std::string_view text);
};

struct ConsoleCommand {
    std::string name;
    std::vector<ConsoleParameter> parameters;
    /// Gives the returned value as text.
    std::function<std::string(std::span<const std::any>)> run;
};

using ConsoleParse = std::function<std::any(std::string_view)>;

void AddConsoleCommand(ConsoleCommand command);
void AddConsoleParser(const std::type_info& type, ConsoleParse parse);

}  // namespace detail

/// Base of a class that turns a typed word into an argument of type T, in place of ConsoleValue.
template <class T>
class ArgumentParser {
public:
    using Argument = T;

    virtual ~ArgumentParser() = default;

    /// Throw to refuse the word; the console shows the message.
    virtual T Parse(std::string_view value) const = 0;
};

/// Adds static functions to the console, from a subsystem's Register function.
///
///     engine::ConsoleCommands commands("main.levels.");
///     commands.Property("index", &LevelIndex, &SetLevelIndex);
///     commands.Method<int>("load", &LoadLevel);  // the parameters pick one of two overloads
///     commands.Method("restart", &RestartLevel);
///
/// Commands that share a name differ by their parameters; of those that a line fits, the one with
/// the fewest text parameters runs. A command that is added again changes nothing.
class ConsoleCommands {
public:
    explicit ConsoleCommands(std::string prefix = {}) : _prefix(std::move(prefix)) {}

    template <class... Parameters, class Result>
    void Method(std::string_view name, Result (*function)(Parameters...)) {
        detail::AddConsoleCommand({_prefix + std::string(name),
                                   {DescribeParameter<std::remove_cvref_t<Parameters>>()...},
                                   [function](std::span<const std::any> arguments) {
                                       return Call(function, arguments,
                                                   std::index_sequence_for<Parameters...>());
                                   }});
    }

    /// The name alone reads it; with a value, it writes it.
    template <class Value, class Parameter>
    void Property(std::string_view name, Value (*get)(), void (*set)(Parameter)) {
        Method(name, get);
        Method(name, set);
    }

    /// A function template, typed as `name<float> ...`, for every plain type that the console
    /// reads: `commands.Generic("set", []<class T>() { return &SetMemberValue<T>; })`.
    template <class Pick>
    void Generic(std::string_view name, Pick pick) {
        AddInstances<bool, int, float, double, std::string, Vec2, Vec3, Color>(name, pick);
    }

    template <class Parser>
    static void AddParser() {
        detail::AddConsoleParser(typeid(typename Parser::Argument), [](std::string_view text) {
            return std::any(Parser().Parse(text));
        });
    }

private:
    template <class T>
    static detail::ConsoleParameter DescribeParameter() {
        return {&typeid(T), ConsoleValue<T>::TypeName(),
                [](std::string_view text) { return std::any(ConsoleValue<T>::Parse(text)); }};
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static std::string Call(Result (*function)(Parameters...),
                            [[maybe_unused]] std::span<const std::any> arguments,
                            std::index_sequence<Index...>) {
        const auto call = [&]() -> Result {
            return function(std::any_cast<std::remove_cvref_t<Parameters>>(arguments[Index])...);
        };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return ConsoleValue<std::remove_cvref_t<Result>>::Show(call());
        }
    }

    template <class... Types, class Pick>
    void AddInstances(std::string_view name, Pick pick) {
        (Method(std::string(name) + "<" + ConsoleValue<Types>::TypeName() + ">",
                pick.template operator()<Types>()),
         ...);
    }

    std::string _prefix;
};

}  // namespace engine
