#pragma once

#include <string_view>
#include <type_traits>

#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class Component;

/// Builds a class's one description, which serves loading, copying, wiring, delayed calls,
/// animation, saves and the console.
///
///     void Gate::Describe(engine::Type<Gate>& type) {
///         type.Namespace("Misc.Entities");
///         type.Extends<Obstacle>();
///         type.Field("_speed", &Gate::_speed);
///         type.Operation("Open", &Gate::Open);
///     }
///
/// A class that adds nothing to its base's description needs no Describe of its own.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// The dotted prefix of the full name, which messages print and which tells twins apart in
    /// data.
    void Namespace(std::string_view dotted) {
        _info.fullName = std::string(dotted) + "." + _info.name;
    }

    /// Takes over the fields and operations of a base class. Component itself needs no mention.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        detail::Inherit(_info, TypeOf<Base>(), [](void* self) -> void* {
            return static_cast<Base*>(static_cast<T*>(self));
        });
    }

    /// A member that data sets and a copy keeps. Gives the field's annotations, to add to.
    template <class Value, class Class>
    Annotations& Field(std::string_view name, Value Class::*member) {
        return AddField<Value>(name, member).annotations;
    }

    /// The same, with an operation to run after an animation or the console has written the field.
    /// Loading and copying do not run it.
    template <class Value, class Class, class Notified>
    Annotations& Field(std::string_view name, Value Class::*member, void (Notified::*onChanged)()) {
        using Method = void (Notified::*)();
        FieldInfo& field = AddField<Value>(name, member);
        field.onChanged = detail::MemberBytes(onChanged);
        field.notify = [](void* self, const detail::MemberBytes& method) {
            (static_cast<Notified*>(static_cast<T*>(self))->*method.As<Method>())();
        };
        return field.annotations;
    }

    /// An operation that callback lists, animation events and delayed calls can name.
    template <class Result, class Class>
    void Operation(std::string_view name, Result (Class::*method)()) {
        AddOperation<Class, void>(name, method);
    }
    template <class Result, class Class>
    void Operation(std::string_view name, Result (Class::*method)() const) {
        AddOperation<Class, void>(name, method);
    }

    /// The same with one argument, of any type that a field can have. Overloads share a name;
    /// `Operation<bool>("Send", &Sender::Send)` picks one of them.
    template <class Parameter, class Result, class Class>
    void Operation(std::string_view name, Result (Class::*method)(Parameter)) {
        AddOperation<Class, std::remove_cvref_t<Parameter>>(name, method);
    }
    template <class Parameter, class Result, class Class>
    void Operation(std::string_view name, Result (Class::*method)(Parameter) const) {
        AddOperation<Class, std::remove_cvref_t<Parameter>>(name, method);
    }

    /// The overload without an argument, where the name alone is ambiguous.
    template <class Result, class Class>
    void PlainOperation(std::string_view name, Result (Class::*method)()) {
        AddOperation<Class, void>(name, method);
    }

    void Annotate(std::any annotation) { _info.annotations.Add(std::move(annotation)); }

    /// Makes this the asset class of the store's files with that extension (".wav").
    void ReadsFiles(std::string_view extension) { _info.fileExtension = extension; }

private:
    template <class Value>
    FieldInfo& AddField(std::string_view name, Value T::*member) {
        return detail::AddField(_info, name, detail::MemberBytes(member), ValueTypeOf<Value>(),
                                [](void* self, const detail::MemberBytes& bytes) -> void* {
                                    return &(static_cast<T*>(self)->*bytes.As<Value T::*>());
                                });
    }

    template <class Class, class Parameter, class Method>
    void AddOperation(std::string_view name, Method method) {
        const ValueType* parameter = nullptr;
        if constexpr (!std::is_void_v<Parameter>) {
            parameter = &ValueTypeOf<Parameter>();
        }
        detail::AddOperation(_info, name, detail::MemberBytes(method), parameter,
                             &Call<Class, Parameter, Method>);
    }

    template <class Class, class Parameter, class Method>
    static void Call(void* self, const detail::MemberBytes& method,
                     [[maybe_unused]] const void* argument) {
        Class* target = static_cast<T*>(self);
        if constexpr (std::is_void_v<Parameter>) {
            (target->*method.As<Method>())();
        } else {
            (target->*method.As<Method>())(*static_cast<const Parameter*>(argument));
        }
    }

    TypeInfo& _info;
};

namespace detail {

template <class T, class Declaring>
void RunDescribe(Type<T>& type, void (*describe)(Type<Declaring>&)) {
    if constexpr (std::is_same_v<T, Declaring>) {
        describe(type);
    } else {
        type.template Extends<Declaring>();
    }
}

template <class T>
void DescribeInto(TypeInfo& info) {
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        type.template Extends<Component>();
    }
    if constexpr (requires { &T::Describe; }) {
        RunDescribe(type, &T::Describe);
    }
    if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>) {
        info.make = [] { return std::unique_ptr<Described>(new T()); };
    }
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = detail::BuildType(typeid(T), &detail::DescribeInto<T>);
    return info;
}

}  // namespace engine
