/*
 * Reads a timed call from data and makes it on a tree. Reading resolves the class and operation at
 * once, so a wrong name is refused with its place in the file, while the receiver is looked up
 * anew in each Call. The argument is built once, by the parameter's own type, and the same object
 * is handed to every call.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Operations may share a name, so the presence of a value picks between them. As a result, an
// event holds an argument exactly when its operation has a parameter, which Call relies on.
const OperationInfo& FindOperation(const TypeInfo& type, std::string_view name, bool takesValue,
                                   const Node& where) {
    for (const OperationInfo& operation : type.operations) {
        if (operation.name == name && (operation.parameter != nullptr) == takesValue) {
            return operation;
        }
    }
    where.Fail(fmt::format("{} has no operation '{}' that takes {}", type.name, name,
                           takesValue ? "a value" : "nothing"));
}

}  // namespace

void AnimationEvent::Call(Transform& root) const {
    if (const Managed* receiver = target.Find(root)) {
        // The receiver's class may extend the one that was named, and then has its own description.
        const OperationInfo* own = receiver->GetType().FindOperation(
            operation->name, argument ? &operation->parameter->id : nullptr);
        // Required runs inside the guard, so a missing operation is handled like an exception from
        // the call itself.
        Guarded(receiver, [&] { Required(own).Call(*receiver, argument.get()); });
    }
}

void Codec<AnimationEvent>::Read(AnimationEvent& event, const Node& node, Linker& linker) {
    for (const Node& entry : node.AsMap()) {
        // A misspelt key is refused here, since the lookups below would otherwise pass over it in
        // silence.
        if (entry.key != "at" && entry.key != "on" && entry.key != "call" && entry.key != "with") {
            entry.Fail(fmt::format("an event has no '{}'", entry.key));
        }
    }
    const Node* at = node.Find("at");
    const Node* call = node.Find("call");
    if (at == nullptr || call == nullptr) {
        node.Fail("an event needs 'at' and 'call'");
    }
    event.time = FromNode<float>(*at);
    event.target.where = PlaceOf(node);
    if (const Node* on = node.Find("on")) {
        event.target.path = on->AsText();
    }
    const Node* with = node.Find("with");
    // ReadMember also sets the target's type, so it must run before FindOperation reads it.
    const std::string name = event.target.ReadMember(call->AsText(), *call);
    event.operation = &FindOperation(*event.target.type, name, with != nullptr, *call);
    if (with != nullptr) {
        event.argument = event.operation->parameter->make();
        event.operation->parameter->read(event.argument.get(), *with, linker);
    }
}

Node Codec<AnimationEvent>::Write(const AnimationEvent&) {
    return {};
}

}  // namespace engine
