#pragma once

#include <string>
#include <string_view>

#include "engine/data/Codec.h"

namespace engine {

namespace detail {

std::string ConsoleTypeName(const std::type_info& type);
/// A word, or a list in square brackets.
Node ParseConsoleValue(std::string_view text);
/// The active object at that path, or the first of its components that is accepted.
Identity FindConsoleTarget(std::string_view path, const std::type_info& type,
                           bool (*accepts)(const Managed&));

}  // namespace detail

/// How the console reads and shows a value: as in a data file. Parse throws to refuse the text.
template <class T>
struct ConsoleValue {
    static std::string TypeName() { return detail::ConsoleTypeName(typeid(T)); }
    static T Parse(std::string_view text) { return FromNode<T>(detail::ParseConsoleValue(text)); }
    static std::string Show(const T& value) { return ToJson(value); }
};

template <>
struct ConsoleValue<std::string> {
    static std::string TypeName() { return "string"; }
    static std::string Parse(std::string_view text) { return std::string(text); }
    static std::string Show(const std::string& value) { return value; }
};

/// An object or a component is typed as its object's name, or path, in the scene.
template <class T>
struct ConsoleValue<Ref<T>> {
    static std::string TypeName() { return ShortName(typeid(T)); }
    static Ref<T> Parse(std::string_view text) {
        return Ref<T>::FromIdentity(
            detail::FindConsoleTarget(text, typeid(T), &detail::IsA<T, Managed>));
    }
    static std::string Show(const Ref<T>& value) {
        return value ? value.template As<Managed>()->Label() : "null";
    }
};

}  // namespace engine
