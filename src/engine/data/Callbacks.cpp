/*
 * Reads, copies and runs calls that are wired up in data. Read turns each entry into a Call:
 * ResolveTarget finds the thing, then the operation is picked by what `with` holds or, without it,
 * by the type of argument the caller announces. Invoke runs the calls in order and skips dead
 * targets. Read and CopyFrom put a new list in place of the old one, so an Invoke under way keeps
 * the list it began with.
 */
#include "engine/data/Callbacks.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {
namespace {

/// The thing that a call's `on` names, narrowed to the class that its `call` names.
Managed& ResolveTarget(const Node& entry, const std::string& className, Linker& linker) {
    const Node* on = entry.Find("on");
    // A missing `on` becomes the reference ".", with the entry's file and line so that a failure
    // can still be located.
    Node reference =
        on != nullptr ? *on : Node{Node::Kind::Word, ".", {}, {}, entry.file, entry.line};
    // With `call: Door.Open`, "." becomes ".:Door"; a reference that already names a class is left
    // alone.
    if (reference.AsText().find(':') == std::string::npos) {
        reference.text += ":" + className;
    }
    Managed& target = linker.Resolve(reference, {typeid(Managed), &detail::IsA<Managed, Managed>});
    // Needed because `on` may name a class of its own that does not fit the one in `call`.
    if (!target.GetType().Is(className)) {
        reference.Fail(fmt::format("'{}' is no {}", reference.text, className));
    }
    return target;
}

/// Of the overloads with a parameter, the first that can read the argument.
std::pair<const OperationInfo*, std::shared_ptr<void>> BindArgument(const TypeInfo& type,
                                                                    std::string_view name,
                                                                    const Node& argument,
                                                                    Linker& linker) {
    // Reading is the test of fit. When each candidate refuses, the error of the last one is
    // reported.
    std::exception_ptr refusal;
    for (const OperationInfo& operation : type.operations) {
        if (operation.name == name && operation.parameter != nullptr) {
            try {
                std::shared_ptr<void> value = operation.parameter->make();
                operation.parameter->read(value.get(), argument, linker);
                return {&operation, std::move(value)};
            } catch (const DataError&) {
                refusal = std::current_exception();
            }
        }
    }
    if (refusal) {
        std::rethrow_exception(refusal);
    }
    argument.Fail(fmt::format("{}.{} takes no argument", type.name, name));
}

}  // namespace

template class Callbacks<>;
template const ValueType& ValueTypeOf<Callbacks<>>();

void WiredCalls::Read(const Node& node, Linker& linker, const std::type_info* argument) {
    // Built aside, so an entry that throws leaves the present calls as they were.
    auto calls = std::make_shared<std::vector<Call>>();
    for (const Node& entry : node.AsList()) {
        calls->push_back(ReadCall(entry, linker, argument));
    }
    _calls = std::move(calls);
}

WiredCalls::Call WiredCalls::ReadCall(const Node& node, Linker& linker,
                                      const std::type_info* argument) {
    // Refusing unknown keys keeps a misspelt `with` from being silently ignored.
    for (const Node& entry : node.AsMap()) {
        if (entry.key != "on" && entry.key != "call" && entry.key != "with") {
            entry.Fail("a call has only 'on', 'call' and 'with'");
        }
    }
    const Node* call = node.Find("call");
    // The last dot splits, so a class name may hold dots itself: "A.B.Open" is Open on A.B.
    const std::size_t dot = call != nullptr ? call->AsText().rfind('.') : std::string::npos;
    if (dot == std::string::npos) {
        node.Fail("expected 'call: Class.Operation'");
    }
    const std::string name = call->text.substr(dot + 1);
    Managed& target = ResolveTarget(node, call->text.substr(0, dot), linker);
    const TypeInfo& type = target.GetType();
    // Checked before arguments are matched, so that a wrong name is not reported as a wrong
    // argument.
    if (std::ranges::find(type.operations, name, &OperationInfo::name) == type.operations.end()) {
        call->Fail(fmt::format("{} has no operation '{}'", type.name, name));
    }

    if (const Node* with = node.Find("with")) {
        auto [operation, value] = BindArgument(type, name, *with, linker);
        return {target, operation, std::move(value)};
    }
    // An overload taking the announced argument wins over one without a parameter.
    for (const std::type_info* parameter :
         {argument, static_cast<const std::type_info*>(nullptr)}) {
        if (const OperationInfo* operation = type.FindOperation(name, parameter)) {
            return {target, operation};
        }
    }
    call->Fail(fmt::format("{}.{} needs an argument: add 'with'", type.name, name));
}

void WiredCalls::CopyFrom(const WiredCalls& source, const Remap& remap) {
    if (source.Size() == 0) {
        _calls.reset();
        return;
    }
    // This copies the calls but still shares their fixed arguments with the source.
    auto calls = std::make_shared<std::vector<Call>>(*source._calls);
    for (Call& call : *calls) {
        call.target = Ref<Managed>::FromIdentity(remap(call.target.GetIdentity()));
        // Each copy gets its own argument, since remapping the references inside a shared one
        // would change the source too.
        if (const std::shared_ptr<void> shared = call.fixedArgument) {
            call.fixedArgument = call.operation->parameter->make();
            call.operation->parameter->copy(call.fixedArgument.get(), shared.get(), remap);
        }
    }
    _calls = std::move(calls);
}

bool WiredCalls::Names(std::string_view operation) const {
    return _calls && std::ranges::any_of(*_calls, [operation](const Call& call) {
               return call.operation->name == operation;
           });
}

void WiredCalls::Invoke(const void* argument) const {
    // The local pointer keeps the list alive if a call replaces this object's calls.
    if (const auto calls = _calls) {
        for (const Call& call : *calls) {
            // Looked up just before its turn, as an earlier call may have destroyed it.
            if (const Managed* target = call.target.Get()) {
                call.operation->Call(*target,
                                     call.fixedArgument ? call.fixedArgument.get() : argument);
            }
        }
    }
}

}  // namespace engine
